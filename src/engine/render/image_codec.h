#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/bitmap.h"

// Image files to and from bitmaps. None of this needs a window, and all of it is safe on worker threads.

namespace Kavento {

class LazyLibrary;

/// SDL_image, which is opened ahead of the first JPEG or SVG. Without it those read as damaged files, and a JPEG cannot
/// be written.
LazyLibrary& ImageLibrary();

/// Reads a PNG or a JPEG. Anything else, and a damaged or absurdly large file, gives nothing.
std::optional<Bitmap> DecodeImage(std::span<const uint8_t> file);

/// Draws an SVG file of ours as large as fits in `size`.
std::optional<Bitmap> RasterizeSvg(std::span<const uint8_t> file, IVec2 size);

/// Both throw std::runtime_error for an empty bitmap. JPEG drops alpha; its quality runs from 1 to 100.
std::vector<uint8_t> EncodePng(const Bitmap& bitmap);
std::vector<uint8_t> EncodeJpeg(const Bitmap& bitmap, int quality);

}  // namespace Kavento
