#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace Kavento::Faceton {

inline constexpr size_t kRgbaPixelSize = 4;

/// The bytes of an RGBA image. Nothing for one that is empty, or larger than any that the game makes or shows.
constexpr std::optional<size_t> RgbaSize(std::int64_t width, std::int64_t height) {
  constexpr std::int64_t kMaxSide = 4096;
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return std::nullopt;
  return static_cast<size_t>(width * height) * kRgbaPixelSize;
}

}  // namespace Kavento::Faceton
