/*
 * Turns the scroll view into pages by replacing its free coasting with a timed glide. The end of a
 * drag and ChangePage both lead to GlideTo, which makes the target the current page at once; Coast
 * then moves the content there frame by frame. Positions are counted in pages and turned into
 * units by PageStep(), which is negative for a row because its content moves left.
 */
#include "engine/ui/scroll_snap.h"

#include <cmath>

namespace Kavento {
namespace {

/// A drag turns the page when it ends faster than this, in units a second, or has covered this part of a page.
constexpr float kSwipeSpeed = 500;
constexpr float kSwipeShare = 0.25f;

/// The way that the content moves as the page number rises.
float Forwards(Axis axis) { return axis == kHorizontal ? -1 : 1; }

void PlacePage(RectTransform& page, Axis axis, float offset, Vec2 size) {
  const Vec2 topLeft = axis == kHorizontal ? Vec2(offset, 0) : Vec2(0, -offset);
  page.SetAnchors({0, 1}, {0, 1});
  page.SetSizeDelta(size);
  // The anchored position places the pivot, so the pivot's distance from the top left corner is
  // added. A page of 400 by 300 at offset 400 in a row, with a central pivot, gets (600, -150).
  page.SetAnchoredPosition(topLeft + size * (page.Pivot() - Vec2(0, 1)));
}

}  // namespace

ScrollSnap::ScrollSnap() {
  Horizontal = true;
  Vertical = false;
}

int ScrollSnap::PageCount() const { return Content ? Content->Owner().ChildCount() : 0; }

float ScrollSnap::PagePosition() const {
  if (!Content || PageStep() == 0) return static_cast<float>(_currentPage);
  return Content->AnchoredPosition()[Direction()] / PageStep();
}

void ScrollSnap::SetStartingPage(int page) {
  _currentPage = page;
  _glide.reset();
  SetPagePosition(static_cast<float>(page));
}

void ScrollSnap::ChangePage(int page) {
  if (page < 0 || page >= PageCount()) return;
  // Only the base version: it lets go of a held drag without choosing a page, and the later
  // release is then ignored.
  ScrollRect::OnEndDrag({});
  OnChangeStart.Raise();
  GlideTo(page);
}

void ScrollSnap::Arrange(Axis /*axis*/) {
  if (!Content) return;
  const float step = std::abs(PageStep());
  Vec2 sizeDelta(0);
  sizeDelta[Direction()] = step * static_cast<float>(PageCount());
  Content->SetSizeDelta(sizeDelta);
  for (int page = 0; page < PageCount(); ++page) {
    PlacePage(Content->Owner().Child(page).Transform(), Direction(), step * static_cast<float>(page),
              Viewport().Size());
  }
  // A new view size moves every page, so the current one is brought back into view. This also
  // applies a starting page set before the first layout. A running glide corrects itself in its
  // next step.
  if (std::exchange(_arrangedStep, step) != step && !_glide) SetPagePosition(static_cast<float>(_currentPage));
}

void ScrollSnap::OnBeginDrag(const PointerEventData& event) {
  ScrollRect::OnBeginDrag(event);
  if (!IsDragging()) return;
  _glide.reset();
  OnChangeStart.Raise();
}

void ScrollSnap::OnEndDrag(const PointerEventData& event) {
  if (!IsDragging()) return;
  ScrollRect::OnEndDrag(event);
  // The page is chosen first, from the velocity that the drag left; GlideTo then clears it.
  GlideTo(PageAfterDrag());
}

void ScrollSnap::Awake() { Arrange(kHorizontal); }

void ScrollSnap::OnDisable() {
  ScrollRect::OnDisable();
  SetStartingPage(_currentPage);
}

void ScrollSnap::Coast(float seconds) {
  if (!_glide) return;
  _glide->Elapsed += seconds;
  const float time = GlideDuration > 0 ? _glide->Elapsed / GlideDuration : 1;
  SetPagePosition(LerpUnclamped(_glide->From, static_cast<float>(_currentPage), Evaluate(GlideEase, time)));
  if (time < 1) return;
  // Cleared before the event, so that a listener can start another glide.
  _glide.reset();
  OnChangeEnd.Raise(int{_currentPage});
}

/// How far the content moves from one page to the next.
float ScrollSnap::PageStep() const { return Viewport().Size()[Direction()] * Forwards(Direction()); }

void ScrollSnap::SetPagePosition(float position) {
  if (Content) SetContentAnchoredPosition(Vec2(position * PageStep()));
}

void ScrollSnap::GlideTo(int page) {
  StopMovement();
  const bool changed = _currentPage != page;
  const bool jumps = !IsActiveAndEnabled();
  if (jumps) {
    SetStartingPage(page);
  } else {
    // The start is read before the current page changes, since PagePosition() falls back on that
    // page when there is no step.
    _glide = Glide{PagePosition()};
    _currentPage = page;
  }
  if (changed) OnPageChanged.Raise(page);
  if (jumps) OnChangeEnd.Raise(page);
}

int ScrollSnap::PageAfterDrag() const {
  const float position = PagePosition();
  const float speed = Velocity[Direction()] * Forwards(Direction());
  const float moved = position - static_cast<float>(_currentPage);
  const bool isFast = std::abs(speed) > kSwipeSpeed;
  if (!isFast && std::abs(moved) < kSwipeShare) return _currentPage;

  // Speed outweighs distance. From page 1, a slow release at 1.3 goes on to 2, while a fast flick
  // back from there returns to 1.
  const float page = (isFast ? speed : moved) > 0 ? std::ceil(position) : std::floor(position);
  return std::clamp(static_cast<int>(page), 0, std::max(PageCount() - 1, 0));
}

}  // namespace Kavento
