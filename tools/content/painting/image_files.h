#pragma once

#include "content/painting/canvas.h"

namespace Kavento::Faceton {

std::vector<uint8_t> EncodePng(const Canvas& canvas);

/// What the game's texture cache reads, compressed with LZF: a tagged PNG when square, and bare RGBA when not.
std::vector<uint8_t> EncodeTextureFile(const Canvas& canvas);

}  // namespace Kavento::Faceton
