/*
 * Converts colours between packed sRGB and OKLab, and blends them there. Going in, channels are
 * made linear, combined into three responses and put through a cube root; ToRgb undoes these steps
 * in reverse order, so the two sets of matrices must be changed together.
 */
#include "content/drawing/oklab.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace Kavento::Faceton {
namespace {

double ToLinear(Rgb channel) {
  // The mask lets callers pass a colour shifted but with higher channels still attached.
  const double value = (channel & 0xFF) / 255.0;
  return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

Rgb ToChannel(double linear) {
  const double value = linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
  // Clamping comes before packing, as a value above 255 would spill into the neighbouring channel.
  return static_cast<Rgb>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
}

double Cube(double value) { return value * value * value; }

}  // namespace

Oklab ToOklab(Rgb color) {
  const double r = ToLinear(color >> 16), g = ToLinear(color >> 8), b = ToLinear(color);
  const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
  const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
  const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
  return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
          1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
          0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

Rgb ToRgb(Oklab color) {
  const double l = Cube(color.x + 0.3963377774 * color.y + 0.2158037573 * color.z);
  const double m = Cube(color.x - 0.1055613458 * color.y - 0.0638541728 * color.z);
  const double s = Cube(color.x - 0.0894841775 * color.y - 1.2914855480 * color.z);
  return ToChannel(4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s) << 16 |
         ToChannel(-1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s) << 8 |
         ToChannel(-0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s);
}

// Black and white mixed at 0.5 have lightness 0.5, which is 0.125 in linear light and gives
// 0x636363, darker than the channel average 0x808080.
Rgb Mix(Rgb from, Rgb to, double amount) { return ToRgb(glm::mix(ToOklab(from), ToOklab(to), amount)); }

}  // namespace Kavento::Faceton
