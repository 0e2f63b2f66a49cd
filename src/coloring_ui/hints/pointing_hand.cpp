/*
 * Draws a pointing hand from three stacked icons, under a node that marks the fingertip.
 */
#include "coloring_ui/hints/pointing_hand.h"

#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

constexpr float kHandSize = 170;
/// From the fingertip to the middle of the icon.
constexpr Vec2 kToMiddle = Vec2(0.08f, -0.48f) * kHandSize;

}  // namespace

Node AddPointingHand(Node parent, std::string name) {
  // Without a size, the node is just a point, so placing it places the fingertip. The picture's
  // middle lies 0.08 * 170 = 13.6 across and 81.6 below.
  const Node tip = AddNode(parent, std::move(name)).Size(0).NeverMirrored();
  const Node hand = AddNode(tip, "Picture").Size(kHandSize).Shift(kToMiddle.x, kToMiddle.y);
  AddIcon(hand, "Shadow", "hand-index-thumb-fill", Theme::kInk.WithAlpha(0.2f)).Shift(6, -10);
  AddIcon(hand, "Skin", "hand-index-thumb-fill", Theme::kCard);
  AddIcon(hand, "Outline", "hand-index-thumb", Theme::kInk);
  return tip;
}

}  // namespace Kavento::Faceton
