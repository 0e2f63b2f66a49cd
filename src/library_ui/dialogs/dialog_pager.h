#pragma once

#include "engine/ui/scroll_snap.h"

namespace Kavento::Faceton {

/// The page-snap view of a dialog's shell. It arrives with a bounce, leaves quickly, and lets a swipe do nothing but
/// close it.
class DialogPager : public ScrollSnap {
 public:
  DialogPager();

  void OnBeginDrag(const PointerEventData& event) override;
  /// Nothing behind a dialog scrolls.
  bool OnWheel(const PointerEventData& /*event*/) override { return true; }

 private:
  void SetContentAnchoredPosition(Vec2 position) override;
  void ChooseMotion(int page);
};

/// A page of that view. It fades as it slides aside, and takes taps only while it is the current page, so a button of
/// a leaving dialog cannot be pressed again. A page that the view only passes on its way does not show.
class DialogPage : public UIComponent {
 public:
  explicit DialogPage(ScrollSnap& pager);

  void Affect(Appearance& appearance) const override;

 private:
  void OnPageChanged(int page);

  Handle<ScrollSnap> _pager;
  bool _isCurrent = false;
  bool _wasCurrent = false;
};

}  // namespace Kavento::Faceton
