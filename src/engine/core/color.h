/*
 * Defines colours in two forms: floats for arithmetic and bytes for storage. Color32::From and
 * ToColor convert between them, and only the step to bytes clamps, so sums and products may leave
 * 0..1 on the way.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Kavento {

/// An sRGB colour with straight alpha, each channel in 0..1.
struct Color {
  /// From 0xRRGGBB.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" and the basic HTML colour names.
  static std::optional<Color> Parse(std::string_view html);
  /// "#RRGGBBAA".
  std::string ToHtml() const;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Brightness as the eye weighs it; the weights add up to 1, so white gives 1. Alpha plays no
  // part.
  constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }

  constexpr bool operator==(const Color&) const = default;
  // These operators treat alpha like the other channels: adding two opaque colours gives an alpha
  // of 2.
  constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
  constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }

  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;
};

/// A colour as textures and vertices store it.
struct Color32 {
  static constexpr Color32 From(Color color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }
  constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

  constexpr bool operator==(const Color32&) const = default;

  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

 private:
  static constexpr std::uint8_t Byte(float channel) {
    // Rounds to the nearest byte by working in half steps: 0.5 gives 255, then 256 / 2 = 128.
    // Not-a-number fails both comparisons and becomes 0. A byte taken through ToColor comes back
    // the same.
    return channel >= 1 ? 255 : channel > 0 ? (static_cast<int>(channel * 510) + 1) / 2 : 0;
  }
};

}  // namespace Kavento
