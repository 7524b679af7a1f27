/*
 * Checks a frame, encodes it as PNG in memory and writes the finished bytes in one step, so a
 * failed encoding leaves the file untouched.
 */
#include "render_gl/screenshot.h"

#include <stb_image_write.h>

#include "engine/core/log.h"
#include "engine/io/files.h"

namespace render_gl {

namespace {

// The encoder may hand over its output in several pieces; context is the string that gathers them.
void Append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<size_t>(size));
}

}  // namespace

bool WritePng(const std::string& path, const Pixels& pixels) {
    // The encoder gets no buffer length and reads width * height * 4 bytes, 16 for a 2 x 2 frame,
    // so the size must match exactly.
    if (pixels.width <= 0 || pixels.height <= 0 ||
        pixels.rgba.size() != static_cast<size_t>(pixels.width) * pixels.height * 4) {
        engine::Log::ErrorF("Screenshot {}: there is no frame to write", path);
        return false;
    }
    std::string png;
    if (!stbi_write_png_to_func(Append, &png, pixels.width, pixels.height, 4, pixels.rgba.data(),
                                pixels.width * 4)) {
        engine::Log::ErrorF("Screenshot {}: the frame cannot be encoded", path);
        return false;
    }
    std::string error;
    if (!engine::files::WriteAtomic(path, png, &error)) {
        engine::Log::ErrorF("Screenshot {}: {}", path, error);
        return false;
    }
    engine::Log::InfoF("Screenshot written to {}", path);
    return true;
}

}  // namespace render_gl
