#pragma once
// The framebuffer every frame is drawn into (colour and depth), read back for screenshots and
// copied onto the window to be shown.

#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

namespace render_gl {

// RGBA, 8 bits a channel, the top row first.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

class OffscreenTarget {
  public:
    // samples: 0 for none; more than the driver offers is the most it offers.
    OffscreenTarget(int width, int height, int samples = 0);
    ~OffscreenTarget();
    // What the driver gives for the samples asked: 0 for none, at most the most it offers.
    static int SupportedSamples(int samples);
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // False (logged) when the driver refused the framebuffer.
    bool complete() const { return complete_; }
    // Keeps nothing of what was drawn.
    void Resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    int samples() const { return samples_; }

    // Draws go to the target, over its whole area.
    void Bind() const;
    // Single-sampled targets only.
    Pixels Read() const;
    // Copies the target onto the other, stretched to its size; a multisampled target only onto
    // one of its own size.
    void BlitTo(const OffscreenTarget& other) const;
    // Copies the target onto the window's framebuffer, stretched to its size.
    void BlitToWindow(int windowWidth, int windowHeight) const;

  private:
    void Create();
    void Release();

    int width_;
    int height_;
    int samples_;
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    bool complete_ = false;
};

}  // namespace render_gl
