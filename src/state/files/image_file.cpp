/*
 * Turns pixels into files and files into pixels; the tag at the front decides whether a square
 * RGBA32 file is unpacked as a PNG or taken as raw data.
 */
#include "state/files/image_file.h"

#include "services/codecs/lode_png_plugin.h"
#include "services/codecs/rgba_size.h"
#include "shell/config/game_constants.h"

namespace Kavento::Faceton::ImageFile {
namespace {

constexpr std::string_view kTag = GameConstants::LodePngSignature;

bool IsTagged(ByteView file) { return file.size() >= kTag.size() && std::ranges::equal(file.first(kTag.size()), kTag); }

// The root is cut to a whole number: 262144 pixels give 512 by 512.
IVec2 SquareOf(size_t pixelCount) { return IVec2(static_cast<int>(std::sqrt(static_cast<double>(pixelCount)))); }

// Swaps rows from the outside in; with three rows, 0 and 2 change places and 1 stays.
void FlipRows(Bytes& pixels, IVec2 size) {
  const size_t rowLength = size.x * kRgbaPixelSize;
  for (int top = 0, bottom = size.y - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(&pixels[top * rowLength], &pixels[(top + 1) * rowLength], &pixels[bottom * rowLength]);
  }
}

}  // namespace

std::optional<Decoded> Decode(Bytes file, TextureFormat format, IVec2 size) {
  const bool isSquare = size.x == size.y;
  // ETC2 RGBA8 packs 4x4 pixels into 16 bytes, so the byte count is the pixel count.
  if (isSquare && format == TextureFormat::ETC2_RGBA8) size = SquareOf(file.size());
  if (isSquare && format == TextureFormat::RGBA32) {
    if (IsTagged(file)) {
      auto pixels = LodePngPlugin::Decode32(file, size.x, size.y, kTag.size());
      return pixels ? std::optional<Decoded>({std::move(*pixels), size}) : std::nullopt;
    }
    size = SquareOf(file.size() / kRgbaPixelSize);
  }
  return Decoded{std::move(file), size};
}

Bytes EncodePng(Bytes pixels, IVec2 size, bool invert) {
  // Flipping indexes by `size`, so a buffer of another length is left alone.
  if (invert && RgbaSize(size.x, size.y) == pixels.size()) FlipRows(pixels, size);
  return LodePngPlugin::Encode32(pixels, size.x, size.y).value_or(Bytes());
}

Bytes Tagged(Bytes png) {
  png.insert(png.begin(), kTag.begin(), kTag.end());
  return png;
}

}  // namespace Kavento::Faceton::ImageFile
