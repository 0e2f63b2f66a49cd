#pragma once

#include "engine/core/curve.h"
#include "engine/ui/scroll_rect.h"

namespace Kavento {

/// A page-snap view: each child of its content, active or not, is a page of the view's size, and it comes to rest on
/// one of them. Pages run from the left, or from the top when it scrolls vertically.
class ScrollSnap : public ScrollRect, public ILayoutController {
 public:
  ScrollSnap();

  int PageCount() const;
  /// The page that it rests on or is gliding to.
  int CurrentPage() const { return _currentPage; }
  /// Where it is now, in pages: 0.5 is halfway between the first two.
  float PagePosition() const;
  bool IsGliding() const { return _glide.has_value(); }

  /// Puts it on a page at once, raising nothing. It may be called before the pages exist.
  void SetStartingPage(int page);
  /// Glides to a page, or jumps while it is inactive. An index outside the pages is ignored.
  void ChangePage(int page);
  void NextPage() { ChangePage(_currentPage + 1); }
  void PreviousPage() { ChangePage(_currentPage - 1); }
  /// Leaves the content where it is, between pages too.
  void StopGlide() { _glide.reset(); }

  float GlideDuration = 0.3f;
  Ease GlideEase = Ease::OutCubic;

  /// A drag or a glide begins.
  Event<> OnChangeStart;
  /// The current page is another: at once on ChangePage, and at the end of a drag.
  Event<int> OnPageChanged;
  /// It has come to rest.
  Event<int> OnChangeEnd;

  void Arrange(Axis axis) override;
  void OnBeginDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;
  bool OnWheel(const PointerEventData& /*event*/) override { return false; }

 protected:
  void Awake() override;
  void OnDisable() override;
  void Coast(float seconds) override;

 private:
  struct Glide {
    float From;
    float Elapsed = 0;
  };

  Axis Direction() const { return Horizontal ? kHorizontal : kVertical; }
  float PageStep() const;
  void SetPagePosition(float position);
  void GlideTo(int page);
  int PageAfterDrag() const;

  int _currentPage = 0;
  std::optional<Glide> _glide;
  float _arrangedStep = 0;
};

}  // namespace Kavento
