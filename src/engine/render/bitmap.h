#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Kavento {

/// RGBA32 pixels in memory, top row first as in image files, so here y counts downwards. A plain value, fit for worker
/// threads.
class Bitmap {
 public:
  static constexpr int kMaxSide = 8192;

  /// Throws std::invalid_argument for a side outside 1..kMaxSide.
  static size_t PixelCount(IVec2 size);

  Bitmap() = default;

  /// Both throw std::invalid_argument for a side outside 1..kMaxSide, or for bytes that are not four to a pixel.
  explicit Bitmap(IVec2 size, Color32 fill = {0, 0, 0, 0});
  Bitmap(IVec2 size, std::span<const uint8_t> rgba);

  IVec2 Size() const { return _size; }
  int Width() const { return _size.x; }
  int Height() const { return _size.y; }

  Color32& At(int x, int y) { return _pixels[static_cast<size_t>(y) * _size.x + x]; }
  Color32 At(int x, int y) const { return _pixels[static_cast<size_t>(y) * _size.x + x]; }
  std::span<Color32> Pixels() { return _pixels; }
  std::span<const Color32> Pixels() const { return _pixels; }
  std::span<const uint8_t> Bytes() const;

  /// Turns the picture upside down.
  void FlipRows();

  /// The part that starts at `origin`; what lies outside this bitmap is transparent.
  Bitmap Cropped(IVec2 origin, IVec2 size) const;

  /// The next mip level: each side halved, every pixel the mean of four.
  Bitmap Halved() const;

  bool operator==(const Bitmap&) const = default;

 private:
  IVec2 _size{0, 0};
  std::vector<Color32> _pixels;
};

}  // namespace Kavento
