#pragma once

#include <string_view>

#include "engine/render/bitmap.h"

namespace Kavento {

/// Writes build/screens/NAME.png, for people to look at.
void SaveScreen(std::string_view name, const Bitmap& screen);

}  // namespace Kavento
