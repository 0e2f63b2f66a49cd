/*
 * Checks, stores and reshapes pixels in memory. Both sized constructors go through PixelCount, so
 * a bad size throws before any pixels are allocated, and Cropped and Halved build their results
 * through the same check.
 */
#include "engine/render/bitmap.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace Kavento {

size_t Bitmap::PixelCount(IVec2 size) {
  if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kMaxSide) {
    throw std::invalid_argument(fmt::format("An image cannot be {} x {} pixels", size.x, size.y));
  }
  return static_cast<size_t>(size.x) * size.y;
}

Bitmap::Bitmap(IVec2 size, Color32 fill) : _size(size), _pixels(PixelCount(size), fill) {}

Bitmap::Bitmap(IVec2 size, std::span<const uint8_t> rgba) : _size(size) {
  // An exact match lets the copy below fill every pixel without reading past the input.
  if (rgba.size() != PixelCount(size) * sizeof(Color32)) {
    throw std::invalid_argument(fmt::format("{} bytes are not {} x {} pixels", rgba.size(), size.x, size.y));
  }
  _pixels.resize(PixelCount(size));
  std::memcpy(_pixels.data(), rgba.data(), rgba.size());
}

std::span<const uint8_t> Bitmap::Bytes() const {
  return {reinterpret_cast<const uint8_t*>(_pixels.data()), _pixels.size() * sizeof(Color32)};
}

void Bitmap::FlipRows() {
  // The middle row of an odd height stays in place.
  for (int y = 0; y < Height() / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + Width(), &At(0, Height() - 1 - y));
}

Bitmap Bitmap::Cropped(IVec2 origin, IVec2 size) const {
  Bitmap part(size);
  // Only the overlap is copied. With origin (-2, 0) and width 4, columns 0 and 1 land in columns 2
  // and 3; without an overlap the loops never run.
  const IVec2 first = glm::max(origin, IVec2(0));
  const IVec2 end = glm::min(origin + size, _size);
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) part.At(x - origin.x, y - origin.y) = At(x, y);
  }
  return part;
}

Bitmap Bitmap::Halved() const {
  Bitmap half(glm::max(_size / 2, IVec2(1)));
  if (_pixels.empty()) return half;
  for (int y = 0; y < half.Height(); ++y) {
    for (int x = 0; x < half.Width(); ++x) {
      // The clamp matters for a side of one pixel, which is then counted twice. A width of 5 gives
      // 2, leaving out the last column.
      const IVec2 next = glm::min(IVec2(x, y) * 2 + 1, _size - 1);
      // Colours are weighted by alpha, or transparent pixels would darken the edges.
      glm::ivec4 sum(0);
      for (Color32 pixel : {At(2 * x, 2 * y), At(next.x, 2 * y), At(2 * x, next.y), At(next.x, next.y)}) {
        sum += glm::ivec4(pixel.r, pixel.g, pixel.b, 1) * int{pixel.a};
      }
      const auto mean = [](int total, int count) { return static_cast<uint8_t>((total + count / 2) / count); };
      // One opaque pixel of red 200 among three transparent ones gives red 200 and alpha 64.
      // Without any alpha, the pixel keeps its transparent fill and nothing is divided by zero.
      if (sum.a > 0) half.At(x, y) = {mean(sum.r, sum.a), mean(sum.g, sum.a), mean(sum.b, sum.a), mean(sum.a, 4)};
    }
  }
  return half;
}

}  // namespace Kavento
