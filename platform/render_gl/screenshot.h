#pragma once
// Frames saved as PNG files.

#include <string>

#include "render_gl/offscreen_target.h"

namespace render_gl {

// Writes the pixels to the file (through a temporary file renamed over it); false, logged, when
// there is nothing to write or the file cannot be written.
bool WritePng(const std::string& path, const Pixels& pixels);

}  // namespace render_gl
