#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/font.h"

namespace Kavento {

/// The ten digits as signed distance fields, which give a sharp edge at any size. One for the process, main thread
/// only.
class DigitAtlas {
 public:
  static constexpr int kTexelsPerEm = 64;

  /// How many texels from the edge the field still tells the distance, on either side.
  static constexpr int kSpread = 6;

  static constexpr int kCellSide = 64;
  static constexpr int kWeightCount = static_cast<int>(FontWeight::ExtraBold) + 1;
  static constexpr IVec2 kSize{10 * kCellSide, kWeightCount* kCellSide};

  /// In ems, from the digit's origin on the baseline.
  struct Digit {
    Rect Ink;
    float Advance = 0;
    Vec2 OriginTexel{0, 0};  ///< Where that origin lies in the atlas, y down.
  };

  static DigitAtlas& Shared();

  const Digit& Get(int digit, FontWeight weight);

  std::span<const uint8_t> Texels() const { return _texels; }

  /// Rises whenever a digit is added.
  int Revision() const { return _revision; }

 private:
  Digit Build(int digit, FontWeight weight);

  std::array<std::array<std::optional<Digit>, 10>, kWeightCount> _digits;
  std::vector<uint8_t> _texels = std::vector<uint8_t>(static_cast<size_t>(kSize.x) * kSize.y);
  int _revision = 0;
};

}  // namespace Kavento
