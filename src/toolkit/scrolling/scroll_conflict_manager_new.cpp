#include "toolkit/scrolling/scroll_conflict_manager_new.h"

#include "engine/ui/ui_tweens.h"
#include "toolkit/helpers/transform_extensions.h"

namespace Kavento::Faceton {
namespace {

constexpr float kListTop = 0.9999f;
constexpr float kShowTime = 0.3f;

/// Glides a second: the faster the gesture, the shorter the glide.
constexpr float kSlowestRate = 3;
constexpr float kFastestHideRate = 100;
constexpr float kFastestPullRate = 10;
constexpr float kRatePerDraggedUnit = 1.0f / 8;
constexpr float kRatePerPull = 100000;

}  // namespace

void ScrollConflictManagerNew::SetBannerCurrPage(int page) {
  TransformExtensions::SetAnchorPositionY(*_bannerContent, page == 0 ? 0 : _options.HiddenY);
  _topBannerCanvasGroup->SetAlpha(page == 0 ? 1 : 0);
}

void ScrollConflictManagerNew::ScrollUp() { GlideBanner(true, kShowTime); }

void ScrollConflictManagerNew::OnBeginDrag(const PointerEventData& /*event*/) {
  _moveBannerTween.Kill();
  _lastDelta = 0;
  if (CheckMinMax()) TakeOverDrag();
}

void ScrollConflictManagerNew::OnDrag(const PointerEventData& event) {
  const float delta = event.Delta.y / Canvas::ScaleFactor();
  if (!_scrollOther) {
    const bool isInBand = !_options.MinValue || _myScrollRect->VerticalNormalizedPosition() > *_options.MinValue;
    if (delta >= 0 || !isInBand) return;
    TakeOverDrag();
  }
  if (!CheckMinMax()) {
    _scrollOther = false;
    return ComeBaneer();
  }
  if (delta != 0) _lastDelta = delta;
  const float y = std::clamp(BannerY() + delta, 0.0f, _options.HiddenY);
  _topBannerCanvasGroup->SetAlpha(1 - _options.AlphaCurve.Evaluate(y / _options.HiddenY));
  TransformExtensions::SetAnchorPositionY(*_bannerContent, y);
}

void ScrollConflictManagerNew::OnEndDrag(const PointerEventData& /*event*/) {
  _scrollOther = false;
  _myScrollRect->Movement = MovementType::Elastic;
  ComeBaneer();
}

bool ScrollConflictManagerNew::OnWheel(const PointerEventData& event) {
  const bool show = event.Wheel > 0;
  const bool moves = show ? IsAtTop() && BannerY() > 0 : BannerY() < _options.HiddenY;
  if (moves) GlideBanner(show, kShowTime);
  return moves;
}

void ScrollConflictManagerNew::Awake() {
  _myScrollRect = Owner().GetComponent<ScrollRect>();
  _myScrollRect->OnValueChanged.Subscribe(this, &ScrollConflictManagerNew::OnValueChanged);
}

bool ScrollConflictManagerNew::IsAtTop() const { return _myScrollRect->VerticalNormalizedPosition() >= kListTop; }

/// Whether the list is inside the band, or moving back into it.
bool ScrollConflictManagerNew::CheckMinMax() const {
  const float position = _myScrollRect->VerticalNormalizedPosition();
  const float velocity = _myScrollRect->Velocity.y;
  if (_options.MaxValue && position > *_options.MaxValue && velocity >= 0) return false;
  return !(_options.MinValue && position < *_options.MinValue && velocity <= 0);
}

void ScrollConflictManagerNew::TakeOverDrag() {
  _moveBannerTween.Kill();
  _scrollOther = true;
  _myScrollRect->Movement = MovementType::Clamped;
}

void ScrollConflictManagerNew::ComeBaneer() {
  if ((_lastDelta > 0 || !IsAtTop()) && BannerY() < _options.HiddenY) {
    GlideBanner(false, 1 / std::clamp(_lastDelta * kRatePerDraggedUnit, kSlowestRate, kFastestHideRate));
  } else if (_lastDelta < 0 && IsAtTop() && BannerY() > 0) {
    GlideBanner(true, kShowTime);
  }
}

void ScrollConflictManagerNew::OnValueChanged(Vec2 position) {
  if (_moveBannerTween || _scrollOther || position.y <= 1 || BannerY() <= 0) return _startPos.reset();
  if (!_startPos) _startPos = position.y;
  const float rate = (position.y - *_startPos) * kRatePerPull;
  if (rate > 1) GlideBanner(true, 1 / std::clamp(rate, kSlowestRate, kFastestPullRate));
}

void ScrollConflictManagerNew::GlideBanner(bool show, float duration) {
  _moveBannerTween.Kill();
  _moveBannerTween = Sequence(this)
                         .Append(TweenAnchoredY(*_bannerContent, show ? 0 : _options.HiddenY, duration))
                         .Join(TweenFade(*_topBannerCanvasGroup, show ? 1 : 0, duration));
}

}  // namespace Kavento::Faceton
