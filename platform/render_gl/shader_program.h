#pragma once
// A linked GLSL program from a vertex and a fragment source, with its uniforms looked up by name.

#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

#include "engine/core/math.h"

namespace render_gl {

class ShaderProgram {
  public:
    // A failed compile or link is logged and leaves the program invalid (it then draws nothing).
    ShaderProgram(const char* name, const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    bool valid() const { return program_ != 0; }
    void Use() const { glUseProgram(program_); }

    // On the program in use.
    void Set(const char* uniform, const engine::Matrix4x4& matrix);
    // The upper-left 3 x 3 block.
    void Set3x3(const char* uniform, const engine::Matrix4x4& matrix);
    void Set(const char* uniform, engine::Vector3 value);
    void Set(const char* uniform, engine::Color value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, int value);

  private:
    GLint Location(const char* uniform);

    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace render_gl
