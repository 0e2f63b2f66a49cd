#pragma once

#include "engine/core/color.h"

namespace Kavento {
class GameObject;
}

namespace Kavento::Faceton {

inline constexpr Color kPaperColor = Color::White();

/// Adds the paper under a picture, and the page around it. The screen is cleared to the paper's colour and paints only
/// the page, because a player who is zoomed in sees none of that.
void AddGround(GameObject& picture);

}  // namespace Kavento::Faceton
