/*
 * Keeps a framebuffer with one colour and one depth-stencil renderbuffer, and carries its pixels
 * to memory, to another target or to the window. The constructor settles the size and sample count
 * and builds the GL objects; Resize drops and rebuilds them with the same sample count. A GL
 * context must be current for this, also when the target is destroyed. Bind sets the viewport
 * together with the framebuffer, while both blits end with the window's framebuffer bound, so
 * drawing on into a target needs another Bind.
 */
#include "render_gl/offscreen_target.h"

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"

namespace render_gl {

namespace {

// Colour or depth storage of the target's size, multisampled when asked.
void Storage(GLenum format, int samples, int width, int height) {
    // Acts on the renderbuffer bound to GL_RENDERBUFFER, so the caller binds it first.
    if (samples > 0)
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    else
        glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
}

}  // namespace

int OffscreenTarget::SupportedSamples(int samples) {
    if (samples <= 0) return 0;
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // With a driver maximum of 4, a request for 8 gives 4 and a request for 2 stays 2.
    return std::min(samples, static_cast<int>(most));
}

// A size of 0 x 600 becomes 1 x 600, because an attachment without area would leave the
// framebuffer incomplete.
OffscreenTarget::OffscreenTarget(int width, int height, int samples)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      samples_(SupportedSamples(samples)) {
    Create();
}

OffscreenTarget::~OffscreenTarget() {
    Release();
}

void OffscreenTarget::Create() {
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    // Colour and depth get the same sample count; a framebuffer with differing counts is
    // incomplete.
    Storage(GL_RGBA8, samples_, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    Storage(GL_DEPTH24_STENCIL8, samples_, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!complete_)
        engine::Log::ErrorF("The offscreen framebuffer of {} x {} ({} samples) is incomplete",
                            width_, height_, samples_);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
}

void OffscreenTarget::Release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (color_) glDeleteRenderbuffers(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    // Zeroed names make a second Release do nothing.
    framebuffer_ = color_ = depth_ = 0;
}

void OffscreenTarget::Resize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    // Compared after the clamp, so asking a 1 x 1 target for 0 x 0 rebuilds nothing.
    if (width == width_ && height == height_) return;
    Release();
    width_ = width;
    height_ = height;
    Create();
}

void OffscreenTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
}

Pixels OffscreenTarget::Read() const {
    Pixels pixels;
    pixels.width = width_;
    pixels.height = height_;
    // Widened before multiplying, so that a large frame does not overflow int.
    pixels.rgba.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
    // OpenGL reads from the bottom row up.
    const size_t row = static_cast<size_t>(width_) * 4;
    std::vector<uint8_t> swap(row);
    // Swaps rows from the outside in; with a height of 5, rows 0 and 4 and rows 1 and 3 change
    // places and row 2 stays.
    for (int y = 0; y < height_ / 2; ++y) {
        uint8_t* top = pixels.rgba.data() + static_cast<size_t>(y) * row;
        uint8_t* bottom = pixels.rgba.data() + static_cast<size_t>(height_ - 1 - y) * row;
        std::memcpy(swap.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, swap.data(), row);
    }
    return pixels;
}

void OffscreenTarget::BlitTo(const OffscreenTarget& other) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer_);
    const bool sameSize = width_ == other.width_ && height_ == other.height_;
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, other.width_, other.height_, GL_COLOR_BUFFER_BIT,
                      sameSize ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void OffscreenTarget::BlitToWindow(int windowWidth, int windowHeight) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth, windowHeight);
    // The rectangles come from the arguments, not from the viewport, which only affects what is
    // drawn to the window afterwards.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace render_gl
