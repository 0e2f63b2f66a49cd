/*
 * Chooses the glide for each page change, limits what a drag can do, and fades pages by their
 * distance from the middle of the view. The pager and its pages both listen to OnPageChanged: the
 * pager to set duration and ease, a page to note whether it is current or was so just before.
 */
#include "library_ui/dialogs/dialog_pager.h"

#include "library_ui/dialogs/dialog_layout.h"

namespace Kavento::Faceton {
namespace {

/// Distances from the middle of the view, in pages.
constexpr float kOpaqueWithin = 0.3f;
constexpr float kGoneBeyond = 0.85f;

}  // namespace

DialogPager::DialogPager() { OnPageChanged.Subscribe(this, &DialogPager::ChooseMotion); }

void DialogPager::OnBeginDrag(const PointerEventData& event) {
  if (CurrentPage() == DialogShell::kOpenedPage && !IsGliding()) ScrollSnap::OnBeginDrag(event);
}

void DialogPager::SetContentAnchoredPosition(Vec2 position) {
  // The content moves towards negative x as pages advance: in a view 1000 wide, x stays at -1000
  // or above, so a drag cannot reach page 2.
  if (IsDragging()) position.x = std::max(position.x, -Viewport().Size().x * DialogShell::kOpenedPage);
  ScrollSnap::SetContentAnchoredPosition(position);
}

void DialogPager::ChooseMotion(int page) {
  if (page == DialogShell::kClosedPage) {
    GlideDuration = Theme::kLeaveTime;
    GlideEase = Theme::kLeaveEase;
  } else if (PagePosition() < DialogShell::kOpenedPage) {
    GlideDuration = Theme::kArriveTime;
    GlideEase = Theme::kArriveEase;
  } else {
    // The position is already 1 or more, so this is a move between pages of an open dialog.
    GlideDuration = Theme::kPageTime;
    GlideEase = Theme::kEase;
  }
}

DialogPage::DialogPage(ScrollSnap& pager) : _pager(pager) {
  pager.OnPageChanged.Subscribe(this, &DialogPage::OnPageChanged);
}

// On a change from page 0 to 2, page 1 has both flags false and stays hidden as it passes.
void DialogPage::OnPageChanged(int page) { _wasCurrent = std::exchange(_isCurrent, page == Owner().SiblingIndex()); }

void DialogPage::Affect(Appearance& appearance) const {
  const int page = Owner().SiblingIndex();
  const float distance = std::abs(_pager->PagePosition() - static_cast<float>(page));
  // Full opacity up to 0.3 pages away, none from 0.85 on, and half at 0.575.
  appearance.Opacity *= _isCurrent || _wasCurrent ? InverseLerp(kGoneBeyond, kOpaqueWithin, distance) : 0;
  appearance.TakesHits &= page == _pager->CurrentPage();
}

}  // namespace Kavento::Faceton
