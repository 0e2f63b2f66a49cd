#pragma once

#include "engine/ui/scroll_rect.h"

namespace Kavento::Faceton {

/// Eases the scroll view on its object towards an item at any depth in the content, bringing it near the middle: the
/// first items leave the list at its start and the last ones at its end.
class SimpleScrollRectEnsureVisible : public Component {
 public:
  void CenterOnItem(const RectTransform& target);
  void CenterOnItemHor(const RectTransform& target);

  /// The anchored position that would put the middle of `to` on the middle of `from`.
  static Vec2 SwitchToRectTransform(const RectTransform& from, const RectTransform& to);

 private:
  ScrollRect& View() const { return *Handle<ScrollRect>(Owner().GetComponent<ScrollRect>()); }
  Vec2 CenteringPosition(const RectTransform& target) const;
};

}  // namespace Kavento::Faceton
