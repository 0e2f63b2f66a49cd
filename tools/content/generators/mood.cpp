/*
 * Holds the colour schemes and the two functions that derive lighter and darker shades from their
 * colours. Lit and Shaded work in OKLab, where x is lightness and y and z carry the hue, and shift
 * the hue along with the lightness. Both take a number of steps, so fractions give subtle changes.
 */
#include "content/generators/mood.h"

#include <algorithm>
#include <cmath>

#include "content/drawing/oklab.h"

namespace Kavento::Faceton {
namespace {

// The order and number of moods matter: GenerateDrawing picks one by a random number modulo the
// size, so adding or moving an entry recolours existing seeds.
constexpr Mood kMoods[] = {
    {.Name = "spring",
     .Sky = {0x5AB4F0, 0xAEE0F8, 0xE8F8E4},
     .Sun = 0xFFDC62,
     .Rock = 0x8A90D0,
     .Ground = 0x7CC862,
     .Foliage = 0x2F9462,
     .Water = 0x3FB0D0,
     .Deep = 0x1B5560,
     .Accents = {0xFFD84D, 0xFFA07A, 0xF56A9A, 0xB872E0, 0x6A8AF0}},
    {.Name = "summer",
     .Sky = {0x2F8FE8, 0x7CCBF5, 0xD0F0F5},
     .Sun = 0xFFD04A,
     .Rock = 0x7480C0,
     .Ground = 0x62BC55,
     .Foliage = 0x1F8558,
     .Water = 0x1FA0CC,
     .Deep = 0x1B3A78,
     .Accents = {0xFFD23E, 0xFF9430, 0xF04E48, 0xE0488E, 0x8A5AD8}},
    {.Name = "autumn",
     .Sky = {0xF08A5A, 0xFFBE7A, 0xFFE8B4},
     .Sun = 0xFFF4CC,
     .Rock = 0x96608E,
     .Ground = 0xC8963A,
     .Foliage = 0x3F7A58,
     .Water = 0x3A8A9E,
     .Deep = 0x45203E,
     .Accents = {0xFFD45A, 0xF8A032, 0xEC6A2C, 0xC83A44, 0x8AAA48}},
    {.Name = "winter",
     .Sky = {0x5A9CEC, 0xA6CCF6, 0xF6DCEA},
     .Sun = 0xFFEEC0,
     .Rock = 0x5662B4,
     .Ground = 0xDCE8FA,
     .Foliage = 0x23707A,
     .Water = 0x3A9AD4,
     .Deep = 0x1A2860,
     .Accents = {0xC8F2F2, 0x6AD0EC, 0x5A94EE, 0x9684EE, 0xF08AB8}},
    {.Name = "sunset",
     .Sky = {0x55389A, 0xDC5E92, 0xFFB870},
     .Sun = 0xFFE89E,
     .Rock = 0x70489A,
     .Ground = 0xC0587A,
     .Foliage = 0x2C3468,
     .Water = 0x5A52B0,
     .Deep = 0x2C1A52,
     .Accents = {0xFFD670, 0xFF9A56, 0xF55E72, 0xC850AE, 0x7E62E0}},
    {.Name = "night",
     .Sky = {0x12153E, 0x1E2664, 0x34408E},
     .Sun = 0xFFEAA8,
     .Rock = 0x8080D4,
     .Ground = 0x2F8494,
     .Foliage = 0x134A58,
     .Water = 0x2C62B8,
     .Deep = 0x151740,
     .Accents = {0xFFD870, 0x6ADCB0, 0x35B4DC, 0x6A7AF0, 0xC070E8},
     .Starry = true},
    {.Name = "candy",
     .Sky = {0x9A8AF0, 0xF2AEDC, 0xFFE2CC},
     .Sun = 0xFFF6C8,
     .Rock = 0x9478D8,
     .Ground = 0x62C8B0,
     .Foliage = 0x2A8E94,
     .Water = 0x5AB0E4,
     .Deep = 0x42287A,
     .Accents = {0xFFE080, 0xFFA490, 0xFA78B0, 0xAE88F5, 0x62CCEE}},
    {.Name = "lagoon",
     .Sky = {0x1FA0B8, 0x7ADCD2, 0xE8F8D0},
     .Sun = 0xFFD870,
     .Rock = 0x4A88A8,
     .Ground = 0x45B484,
     .Foliage = 0x14706A,
     .Water = 0x1A8CB4,
     .Deep = 0x0F3C52,
     .Accents = {0xFF7A62, 0xFFC24E, 0xA8DC62, 0x35C8A8, 0x2F9CE0}},
};

constexpr double kLightnessStep = 0.085;
constexpr double kLightest = 0.97;
constexpr double kDarkest = 0.2;

}  // namespace

std::span<const Mood> Moods() { return kMoods; }

Rgb Lit(Rgb color, double steps) {
  const Oklab lab = ToOklab(color);
  // Light makes a dark colour richer; it warms and bleaches only a pale one.
  const double paleness = std::clamp((lab.x - 0.5) * 5, -1.0, 1.0);
  // One step leaves a pale colour 0.84 of its chroma and raises a dark one to 1.16. A pale colour
  // lit by more than 6.25 steps would get a negative factor and flip to the opposite hue.
  const double chroma = 1 - 0.16 * steps * paleness;
  const double warmth = 0.01 * steps * std::max(paleness, 0.0);
  // The cap keeps highlights just short of white; a colour already above it comes out darker.
  return ToRgb({std::min(lab.x + kLightnessStep * steps, kLightest), lab.y * chroma, lab.z * chroma + warmth});
}

Rgb Shaded(Rgb color, double steps) {
  const Oklab lab = ToOklab(color);
  // Yellow that only darkens turns to mud, so it leans towards orange.
  const double redden = std::max(0.0, lab.z - std::abs(lab.y)) * 0.25;
  // The floor stops shades short of black, and the small cut in z cools every shadow a little.
  return ToRgb({std::max(lab.x - kLightnessStep * steps, kDarkest), lab.y + redden * steps, lab.z - 0.008 * steps});
}

}  // namespace Kavento::Faceton
