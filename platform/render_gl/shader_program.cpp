/*
 * Builds a GLSL program from two sources and sets its uniforms by name. The constructor compiles
 * both shaders, links them and leaves the program name at 0 if a step fails. The setters find the
 * location through a cache, so the driver is asked once for each name. They write to the program
 * in use, so Use must come before them.
 */
#include "render_gl/shader_program.h"

#include <string>

#include "engine/core/log.h"

namespace render_gl {

namespace {

// Returns 0 on failure, which GL never gives to a real shader.
GLuint Compile(const char* name, GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    char info[1024] = {};
    glGetShaderInfoLog(shader, sizeof info, nullptr, info);
    engine::Log::ErrorF("Shader {}: the {} shader does not compile: {}", name,
                        kind == GL_VERTEX_SHADER ? "vertex" : "fragment", info);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

ShaderProgram::ShaderProgram(const char* name, const char* vertexSource,
                             const char* fragmentSource) {
    // Both are compiled before either is checked, so one run logs the errors of both.
    GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (vertex && fragment) {
        program_ = glCreateProgram();
        glAttachShader(program_, vertex);
        glAttachShader(program_, fragment);
        glLinkProgram(program_);
        GLint ok = GL_FALSE;
        glGetProgramiv(program_, GL_LINK_STATUS, &ok);
        if (ok != GL_TRUE) {
            char info[1024] = {};
            glGetProgramInfoLog(program_, sizeof info, nullptr, info);
            engine::Log::ErrorF("Shader {}: the program does not link: {}", name, info);
            glDeleteProgram(program_);
            program_ = 0;
        }
    }
    // The shaders are no longer needed after linking; one still attached is only marked and goes
    // when its program is deleted.
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
}

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

GLint ShaderProgram::Location(const char* uniform) {
    auto it = locations_.find(uniform);
    if (it != locations_.end()) return it->second;
    // An unknown or unused uniform gives -1, which is cached as well; GL silently ignores values
    // set at -1.
    GLint location = glGetUniformLocation(program_, uniform);
    locations_.emplace(uniform, location);
    return location;
}

void ShaderProgram::Set(const char* uniform, const engine::Matrix4x4& matrix) {
    // Rows first: the engine's matrices act on column vectors.
    glUniformMatrix4fv(Location(uniform), 1, GL_TRUE, &matrix.m[0][0]);
}

// Packs the block row by row, so row 1, column 2 lands at index 5; GL_TRUE then tells GL that rows
// come first.
void ShaderProgram::Set3x3(const char* uniform, const engine::Matrix4x4& matrix) {
    float m[9];
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            m[row * 3 + col] = matrix.m[row][col];
    glUniformMatrix3fv(Location(uniform), 1, GL_TRUE, m);
}

void ShaderProgram::Set(const char* uniform, engine::Vector3 value) {
    glUniform3f(Location(uniform), value.x, value.y, value.z);
}

void ShaderProgram::Set(const char* uniform, engine::Color value) {
    glUniform4f(Location(uniform), value.r, value.g, value.b, value.a);
}

void ShaderProgram::Set(const char* uniform, float value) {
    glUniform1f(Location(uniform), value);
}

void ShaderProgram::Set(const char* uniform, int value) {
    glUniform1i(Location(uniform), value);
}

}  // namespace render_gl
