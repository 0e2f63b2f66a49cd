#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Kavento {

/// One pixel of a bitmap. Alpha is not premultiplied.
struct Pixel {
  uint8_t R = 0, G = 0, B = 0, A = 0;

  static Pixel From(Color color);
  bool operator==(const Pixel&) const = default;
};

/// RGBA32 pixels in memory, top row first as in image files, so here y counts downwards. A plain value, fit for worker
/// threads.
class Bitmap {
 public:
  static constexpr int kMaxSide = 8192;

  Bitmap() = default;

  /// Both throw std::invalid_argument for a side outside 1..kMaxSide, or for bytes that are not four to a pixel.
  explicit Bitmap(Vec2Int size, Pixel fill = {});
  Bitmap(Vec2Int size, std::span<const uint8_t> rgba);

  Vec2Int Size() const { return _size; }
  int Width() const { return _size.x; }
  int Height() const { return _size.y; }

  Pixel& At(int x, int y) { return _pixels[static_cast<size_t>(y) * _size.x + x]; }
  Pixel At(int x, int y) const { return _pixels[static_cast<size_t>(y) * _size.x + x]; }
  std::span<Pixel> Pixels() { return _pixels; }
  std::span<const Pixel> Pixels() const { return _pixels; }
  std::span<const uint8_t> Bytes() const;

  /// Turns the picture upside down.
  void FlipRows();

  /// The part that starts at `origin`; what lies outside this bitmap is transparent.
  Bitmap Cropped(Vec2Int origin, Vec2Int size) const;

  /// The next mip level: each side halved, every pixel the mean of four.
  Bitmap Halved() const;

  bool operator==(const Bitmap&) const = default;

 private:
  Vec2Int _size{0, 0};
  std::vector<Pixel> _pixels;
};

}  // namespace Kavento
