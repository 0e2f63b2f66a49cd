#pragma once

#include <cstdint>

namespace Kavento {

/// The weights of the game's typeface, Manrope. Scripts that it lacks fall back to Noto.
enum class FontWeight : uint8_t { Regular, Medium, SemiBold, Bold, ExtraBold };

class FontFace;

}  // namespace Kavento
