/*
 * Builds the nodes of one colour's item and stores in its handles the parts that change later:
 * flash, ring, swatch, number and tick.
 */
#include "coloring_ui/palette/ui_symbol_item.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

constexpr float kRingThickness = 12;
/// From the swatch's edge to the ring's outer one.
constexpr float kRingReach = 20;

}  // namespace

UISymbolItem& UISymbolItem::Build(GameObject& row) {
  UISymbolItem& item = *AddNode(row, "Color").Add<UISymbolItem>();
  // The ring reaches 20 past the swatch on either side, so the room is 2 * 20 = 40.
  item._selectedRoom = 2 * kRingReach;
  const Node body = item.BuildFrame();

  // A negative inset grows the shape beyond the body, here as far as the ring's outer edge.
  item._pressedBackground = AddShape(body, "Flash", Color::Clear(), Image::kRound).Inset(-kRingReach).Hidden();
  Widget<Slider> ring = Theme::Ring(body, "Ring", kRingThickness, Theme::kInk).Inset(-kRingReach).NeverMirrored();
  item._progressBar = ring;
  // Alpha 0 and hidden, so a new item shows no ring before it is selected.
  item._fillArea = ring.Faded(0).Hidden().Ensure<CanvasGroup>();

  item._backgroundForHint = AddShape(body, "Swatch", Theme::kCard, Image::kRound);
  // Keeps the palest colours apart from the white strip.
  AddShape(body, "Rim", Theme::kInk.WithAlpha(0.06f), Image::kRound)->SetStroke(2);
  const TextStyle style{
      .Weight = Theme::kButton.Weight, .Size = Theme::kButton.Size, .Alignment = TextAnchor::MiddleCenter};
  item._number = AddText(body, "Number", {}, style, Theme::kInk).Size(Theme::kMinTapSize);
  item._completedIcon = AddIcon(body, "Tick", "check-lg", Theme::kInk).Size(56).Hidden();
  return item;
}

}  // namespace Kavento::Faceton
