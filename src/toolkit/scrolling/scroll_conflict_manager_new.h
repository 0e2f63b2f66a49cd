#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_rect.h"

namespace Kavento::Faceton {

struct BannerScrollOptions {
  /// The banner's anchored y when it is out of the way; shown, it is 0.
  float HiddenY = 450;
  /// The band of the list's vertical position in which a drag moves the banner. Each limit is optional.
  std::optional<float> MinValue;
  std::optional<float> MaxValue;
  /// The banner's transparency, by how much of it is hidden.
  Curve AlphaCurve = Ease::Linear;
};

/// Moves the banner above a list out of the way as the list is dragged up, and brings it back when the list is pulled
/// down at its top. The wheel does the same. It sits on the list's scroll view.
class ScrollConflictManagerNew : public Component, public IDragHandler, public IWheelHandler {
 public:
  ScrollConflictManagerNew(Handle<RectTransform> bannerContent, Handle<CanvasGroup> topBannerCanvasGroup,
                           BannerScrollOptions options = {})
      : _bannerContent(std::move(bannerContent)),
        _topBannerCanvasGroup(std::move(topBannerCanvasGroup)),
        _options(std::move(options)) {}

  /// 0 while the banner shows in full, else 1.
  int BannerCurrPage() const { return BannerY() >= 1 ? 1 : 0; }
  void SetBannerCurrPage(int page);
  /// Brings the banner back.
  void ScrollUp();

  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;
  bool OnWheel(const PointerEventData& event) override;

 private:
  void Awake() override;
  float BannerY() const { return _bannerContent->AnchoredPosition().y; }
  bool IsAtTop() const;
  bool CheckMinMax() const;
  void TakeOverDrag();
  void ComeBaneer();
  void OnValueChanged(Vec2 position);
  void GlideBanner(bool show, float duration);

  Handle<RectTransform> _bannerContent;
  Handle<CanvasGroup> _topBannerCanvasGroup;
  BannerScrollOptions _options;
  Handle<ScrollRect> _myScrollRect;
  /// The drag moves the banner.
  bool _scrollOther = false;
  Tween _moveBannerTween;
  float _lastDelta = 0;
  /// Where a pull past the top began.
  std::optional<float> _startPos;
};

}  // namespace Kavento::Faceton
