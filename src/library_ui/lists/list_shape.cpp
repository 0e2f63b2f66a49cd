/*
 * Computes tile sizes and positions for a vertical list from the device and the configuration.
 */
#include "library_ui/lists/list_shape.h"

#include "engine/ui/canvas.h"
#include "services/screen/display_info.h"
#include "state/runtime_game_config.h"
#include "toolkit/theme/theme.h"

namespace Kavento::Faceton {
namespace {

constexpr ListShape kSwayingList{.Columns = 1, .TileSize = 558, .Spacing = Theme::kGutter, .Sway = 221};

constexpr ListShape GridOf(int columns) {
  // What is left of the width after both margins and the gaps; three columns have two gaps.
  const float room = Canvas::kReferenceSize.x - 2 * Theme::kMargin - (columns - 1) * Theme::kGutter;
  return {.Columns = columns, .TileSize = room / columns, .Spacing = Theme::kGutter};
}

}  // namespace

ListShape ListShape::ForDevice() {
  if (DisplayInfo::IsTablet()) return GridOf(3);
  return RuntimeGameConfig::IsUseTwoColumnsSquareListForPhone() ? GridOf(2) : kSwayingList;
}

Vec2 ListShape::CenterOf(int index) const {
  const int row = index / Columns;
  // In three columns, index 3 gives 0 - 1 = -1, one step left of the middle. In two, the offsets
  // are -0.5 and 0.5.
  const float columnsFromMiddle = index % Columns - (Columns - 1) / 2.0f;
  return {columnsFromMiddle * RowStep() + (row % 2 == 0 ? Sway : -Sway), -(row * RowStep() + TileSize / 2)};
}

float ListShape::HeightOf(int count) const {
  // Rounds up: 7 tiles in 3 columns make (7 + 2) / 3 = 3 rows. The last row has no gap below it.
  const int rows = (count + Columns - 1) / Columns;
  return rows > 0 ? rows * RowStep() - Spacing : 0;
}

}  // namespace Kavento::Faceton
