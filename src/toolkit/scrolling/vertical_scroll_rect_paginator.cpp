/*
 * Makes a vertical scroll view come to rest on the edges of its pages. InitCoroutine collects the
 * content's children, stacks and measures them, and opens the start page; until UpdateLayout(true)
 * has run, the pages have no resting places. When a drag ends, FlingCoroutine waits for a worker
 * and CheckPage then compares the position with the one where the drag began, so that NextPoint or
 * BackPoint either changes the page or settles on the current one. Positions are normalized, with
 * 1 at the top, so they fall towards later pages.
 */
#include "toolkit/scrolling/vertical_scroll_rect_paginator.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/workers.h"

namespace Kavento::Faceton {
namespace {

constexpr float kTolerance = 0.001f;
constexpr Vec2 kTopLeft{0, 1};
/// A fling that nothing slows down is followed no further.
constexpr int kMostFlingFrames = 10'000;

// Plays the fling forward frame by frame until it is slower than 1 unit a second. With a rate of
// 0.25 and frames of 0.5 s the speed halves each frame: 8 becomes 4, and steps of 2, 1 and 0.5 end
// 3.5 further on. It takes plain values only, because it runs on a worker.
float PredictRest(float position, float velocity, float decelerationRate, float frameTime) {
  const float decay = std::pow(decelerationRate, frameTime);
  velocity *= decay;
  for (int frame = 0; frame < kMostFlingFrames && std::abs(velocity) >= 1; ++frame) {
    position += frameTime * velocity;
    velocity *= decay;
  }
  return position;
}

}  // namespace

void VerticalScrollRectPaginator::ChangePage(int page) {
  if (IsPage(page)) SetPage(page, 0, false, false);
}

void VerticalScrollRectPaginator::ForceChangePage(int page) {
  if (IsPage(page)) SetPage(page, 0, false, true);
}

void VerticalScrollRectPaginator::SetPage(int page, float finish, bool force, bool scrollForce) {
  if (force) _fling.Stop();
  if (!IsPage(page)) {
    // A forced change to a page that does not exist falls back to the first page, which is reached
    // by a glide, not a jump.
    if (force && IsPage(0)) SetPage(0, finish, false, false);
    return;
  }
  if (force) {
    SetVerticalNormalizedPosition(_pages[page].TopPosition);
  } else {
    MoveToPage(page, finish, scrollForce);
  }
  // Comes last, because MoveToPage reads _currentPage as the page being left.
  OnChangePage(page);
}

void VerticalScrollRectPaginator::OnChangePage(int page) {
  // Listeners get the new page and the old one, and _currentPage already holds the new one when
  // they run.
  onPageChange.Raise(page, std::exchange(_currentPage, page));
}

void VerticalScrollRectPaginator::SetStartPage(RectTransform& page) {
  if (IsPage(IndexOf(&page))) Options.StartPage = page;
}

void VerticalScrollRectPaginator::OpenStartPage() {
  const int page = IndexOf(Options.StartPage);
  if (IsPage(page) && (page != _currentPage || glm::length(Velocity) > kTolerance)) SetPage(page, 0, true, false);
}

void VerticalScrollRectPaginator::OnVelocityDrag(float velocity) {
  // Only the latest fling may choose a page, so an earlier one that still waits for its worker is
  // dropped.
  _fling.Stop();
  _fling = StartRoutine(FlingCoroutine(velocity));
}

void VerticalScrollRectPaginator::Init() {
  _pages.clear();
  for (const GameObject* child : Content->Owner().Children()) {
    if (child->ActiveSelf() || !Options.IgnoreInactiveChilds) _pages.push_back({.Transform = child->Transform()});
  }
}

void VerticalScrollRectPaginator::ReInit() {
  Init();
  if (!_initStarted) Start();
}

void VerticalScrollRectPaginator::UpdateLayout(bool force) {
  if (_pages.empty()) return;
  const float width = Viewport().Size().x;
  float height = 0;
  for (const Child& page : _pages) {
    RectTransform& rect = *page.Transform;
    if (force) {
      // With anchor and pivot at the top left, a page's position is minus the heights above it:
      // after pages of 800 and 1,200 the third lies at -2,000. Measure relies on this.
      rect.SetAnchors(kTopLeft, kTopLeft);
      rect.SetPivot(kTopLeft);
      rect.SetAnchoredPosition({0, -height});
    }
    rect.SetSizeDelta({width, rect.SizeDelta().y});
    height += rect.Size().y;
  }
  if (force) Content->SetAnchors(kTopLeft, kTopLeft);
  Content->SetSizeDelta({width, height});
  if (!force) return;
  Content->SetAnchoredPosition(Vec2(0));
  // Needs a loop of its own, because Measure divides by the content's full height, which is known
  // only after all pages are stacked.
  for (Child& page : _pages) Measure(page);
}

void VerticalScrollRectPaginator::OnBeginDrag(const PointerEventData& event) {
  ScrollRect::OnBeginDrag(event);
  _onCorrect = true;
  // GlideCoroutine switches inertia off, so a new drag has to bring it back.
  Inertia = true;
  _startDragPosition = VerticalNormalizedPosition();
}

void VerticalScrollRectPaginator::OnEndDrag(const PointerEventData& event) {
  ScrollRect::OnEndDrag(event);
  OnVelocityDrag(Velocity.y);
}

void VerticalScrollRectPaginator::Start() { _initStarted = StartRoutine(InitCoroutine()).IsRunning(); }

void VerticalScrollRectPaginator::OnDisable() {
  ScrollRect::OnDisable();
  StopAllRoutines();
  // The routines are gone, so ReInit has to be able to start them again.
  _initStarted = false;
}

Routine VerticalScrollRectPaginator::InitCoroutine() {
  if (Options.BackgroundImage) Options.BackgroundImage->SetAlpha(1);
  co_await EndOfFrame();
  Init();
  co_await NextFrame();
  // The pages must be placed and measured before OpenStartPage uses their resting places. The
  // background image stays opaque until then. The second pass, a frame later, only refreshes
  // widths and the content's size and moves no page.
  UpdateLayout(true);
  OpenStartPage();
  if (Options.BackgroundImage) Options.BackgroundImage->SetAlpha(0);
  co_await NextFrame();
  UpdateLayout(false);
}

void VerticalScrollRectPaginator::Measure(Child& page) const {
  const float view = Viewport().Size().y;
  const float total = Content->Size().y;
  const float top = -page.Transform->AnchoredPosition().y;
  const float height = page.Transform->Size().y;
  const auto activation = [&](float factor) {
    // Once the depth reaches a full view, the view's height is taken off, which leaves the scroll
    // offset at which that depth meets the view's bottom edge.
    const float depth = top + height * factor;
    return Clamp01(1 - (depth >= view && PageCount() >= 2 ? depth - view : depth) / total);
  };
  // A page's resting places are measured over the distance the list can travel, not over its whole height: only
  // then does a page come to rest with its edge on the view's edge, whichever page it is.
  const float travel = std::max(total - view, 0.0f);

  page.ActivateTopPosition =
      Options.UseTopFactor ? Clamp01(1 - Options.ActivateTopFactor) : activation(Options.ActivateTopFactor);
  page.ActivateBottomPosition = activation(Options.ActivateBottomFactor);
  // With a view of 1,000 and content of 3,000 the travel is 2,000. A page 1,500 high that starts
  // at 1,000 gets a top of 0.5 and a bottom of 0.25, and can rest anywhere between. For a page no
  // higher than the view both are equal.
  page.TopPosition = 1 - InverseLerp(0, travel, top);
  page.BottomPosition = 1 - InverseLerp(0, travel, top + std::max(height - view, 0.0f));
  page.Special = std::ranges::count(Options.SpecialPages, page.Transform.Get(), &Handle<RectTransform>::Get) > 0;
}

int VerticalScrollRectPaginator::IndexOf(const RectTransform* page) const {
  const auto match = std::ranges::find_if(_pages, [page](const Child& child) { return child.Transform == page; });
  // A null page is never found, even if an entry's own transform has become null.
  return page && match != _pages.end() ? static_cast<int>(match - _pages.begin()) : -1;
}

Routine VerticalScrollRectPaginator::FlingCoroutine(float velocity) {
  _distance = co_await RunOnWorker(
      std::bind_front(PredictRest, Content->AnchoredPosition().y, velocity, DecelerationRate, Time::UnscaledDelta()));
  // The correction runs only after a drag has armed it, and stays armed if CheckPage moved
  // nothing.
  if (_onCorrect) _onCorrect = !CheckPage();
}

bool VerticalScrollRectPaginator::CheckPage() {
  const float position = VerticalNormalizedPosition();
  if (position < _startDragPosition) return NextPoint(position);
  return position > _startDragPosition && BackPoint(position);
}

bool VerticalScrollRectPaginator::NextPoint(float finish) {
  const int page = _currentPage;
  // Without a next page, or before the activation point is passed, the current page keeps the
  // view.
  if (!IsPage(page) || !IsPage(page + 1) || finish > _pages[page].ActivateBottomPosition)
    return ScrollToPage(page, finish);

  const Child& current = _pages[page];
  const bool entersSpecial = !current.Special && _pages[page + 1].Special;
  // On a page that fits the view both distances are equal, so this is false and the drag goes
  // straight on. On a taller page, a drag that began nearer the top stops at the bottom edge
  // before a special page is entered.
  const bool cameFromTop =
      std::abs(_startDragPosition - current.TopPosition) < std::abs(_startDragPosition - current.BottomPosition);
  if (entersSpecial && finish > _pages[page + 1].ActivateTopPosition) {
    ScrollToPage(page, finish);
  } else if (entersSpecial && cameFromTop) {
    ScrollToPage(page, current.BottomPosition);
  } else {
    SetPage(page + 1, finish, false, false);
  }
  return true;
}

bool VerticalScrollRectPaginator::BackPoint(float finish) {
  const int page = _currentPage;
  if (!IsPage(page) || !IsPage(page - 1) || finish < _pages[page].ActivateTopPosition)
    return ScrollToPage(page, finish);

  const bool entersSpecial = !_pages[page].Special && _pages[page - 1].Special;
  if (entersSpecial && finish < 1 - _pages[page - 1].ActivateBottomPosition) {
    ScrollToPage(page, finish);
  } else {
    SetPage(page - 1, finish, false, false);
  }
  return true;
}

void VerticalScrollRectPaginator::MoveToPage(int page, float finish, bool scrollForce) {
  const Child& target = _pages[page];
  const bool isLast = page > 0 && page == PageCount() - 1;
  if (target.Special || PageCount() == 1) {
    ScrollToPage(page, isLast ? target.BottomPosition : target.TopPosition);
  } else if (IsPage(_currentPage) && _pages[_currentPage].Special) {
    ScrollToPosition(_currentPage > 0 || isLast ? target.BottomPosition : target.TopPosition, scrollForce);
  } else if (finish >= target.TopPosition || finish <= target.BottomPosition) {
    // If the finish already lies inside the target page, no glide starts and the view stays where
    // it is.
    ScrollToPosition(std::clamp(finish, target.BottomPosition, target.TopPosition), scrollForce);
  }
}

/// Glides to the page's nearer edge, unless `finish` may stay inside it. Returns whether it does. A page that fits
/// the view has one resting place, so a page between others returns to it too instead of staying where it was let go.
bool VerticalScrollRectPaginator::ScrollToPage(int page, float finish) {
  if (!IsPage(page)) return false;
  const float top = _pages[page].TopPosition;
  const float bottom = _pages[page].BottomPosition;
  if (!Options.ForceLerp && bottom < finish && finish < top) return false;
  ScrollToPosition(std::abs(finish - bottom) < std::abs(finish - top) ? bottom : top, false);
  return true;
}

void VerticalScrollRectPaginator::ScrollToPosition(float position, bool force) {
  _glide.Stop();
  // An inactive object gets no glide and takes the position at once.
  if (!Owner().ActiveInHierarchy()) return SetVerticalNormalizedPosition(position);
  _glide = StartRoutine(GlideCoroutine(position, force));
}

Routine VerticalScrollRectPaginator::GlideCoroutine(float position, bool force) {
  // Inertia would keep moving the content against the glide.
  Inertia = false;
  float current = VerticalNormalizedPosition();
  float velocity = current > position ? -1 : 1;
  // With `force` the loop is skipped, so the view reaches its place without waiting for a frame.
  while (!force && !IsDragging() && std::abs(current - position) > kTolerance) {
    current = SmoothDamp(current, position, velocity, Elasticity, Time::Delta());
    SetVerticalNormalizedPosition(current);
    co_await NextFrame();
  }
  SetVerticalNormalizedPosition(position);
}

}  // namespace Kavento::Faceton
