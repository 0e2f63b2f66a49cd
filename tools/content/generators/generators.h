#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/drawing/drawing.h"

namespace Kavento::Faceton {

std::vector<std::string_view> FamilyNames();
std::vector<std::string> MoodNames();

/// Draws one member of a family; the same seed gives the same drawing. The seed also picks the colours, unless a
/// mood follows the name, as in "mountains:winter". Throws std::runtime_error for an unknown family or mood.
Drawing GenerateDrawing(std::string_view family, uint64_t seed);

}  // namespace Kavento::Faceton
