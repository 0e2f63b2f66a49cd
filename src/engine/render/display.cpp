/*
 * Spreads the window's diagonal over six inches: 540 by 960 pixels give about 184.
 */
#include "engine/render/display.h"

#include <cmath>

namespace Kavento {

float Display::Dpi() {
  constexpr float kPhoneDiagonalInches = 6;
  return static_cast<float>(std::hypot(Width(), Height())) / kPhoneDiagonalInches;
}

}  // namespace Kavento
