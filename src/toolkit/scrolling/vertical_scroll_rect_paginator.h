#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/scroll_rect.h"

namespace Kavento::Faceton {

struct PaginatorOptions {
  /// Until a page is opened, drags scroll freely.
  Handle<RectTransform> StartPage;
  /// These are entered and left only by their edges.
  std::vector<Handle<RectTransform>> SpecialPages;
  bool IgnoreInactiveChilds = true;
  /// Covers the pages while they are laid out.
  Handle<CanvasGroup> BackgroundImage;
  /// A page taller than the view goes to its nearer edge even from inside.
  bool ForceLerp = false;
  /// How far down a page lie the points at which a drag turns to the page before, and to the one after.
  float ActivateTopFactor = 0.5f;
  float ActivateBottomFactor = 0.5f;
  /// The top factor is a share of the whole list instead.
  bool UseTopFactor = false;
};

/// A vertical scroll view whose content's children are pages of any height, stacked from the top. After a drag it
/// glides to a whole page; within a page taller than the view it scrolls freely. Positions are normalised ones.
class VerticalScrollRectPaginator : public ScrollRect {
 public:
  /// Read when it starts.
  PaginatorOptions Options;
  /// With the page and the one before.
  Event<int, int> onPageChange;

  /// -1 until a page has been opened.
  int CurrentPage() const { return _currentPage; }
  /// Both ignore an index outside the pages.
  void ChangePage(int page);
  void ForceChangePage(int page);
  void SetPage(int page, float finish, bool force, bool scrollForce);
  /// Offered as a page-snap view offers them; the pages glide by their own rule, so both do nothing.
  void SetLerp(bool /*value*/) {}
  void StartScreenChange() {}
  /// Records and reports a change without moving.
  void OnChangePage(int page);

  /// Ignores a rectangle that is no page.
  void SetStartPage(RectTransform& page);
  void OpenStartPage();
  void ScrollUp() { ScrollToPosition(1, false); }
  void BackPoint() { BackPoint(VerticalNormalizedPosition()); }
  void ResetPage(float finishPosition) { ScrollToPage(_currentPage, finishPosition); }
  /// Goes on as after a drag that ended at this speed.
  void OnVelocityDrag(float velocity);
  /// The content's y at which the last fling would have ended by itself.
  float FlingDistance() const { return _distance; }

  /// Collects the pages.
  void Init();
  /// The same, and lays them out anew if the view has been disabled since it last did.
  void ReInit();
  /// Sizes the pages and the content; with `force` it also stacks and measures them.
  void UpdateLayout(bool force);

  void OnBeginDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;

 private:
  struct Child {
    Handle<RectTransform> Transform;
    float ActivateTopPosition = 0;
    float ActivateBottomPosition = 0;
    /// With its top and with its bottom at the view's edge. They are the same for a page that fits the view.
    float TopPosition = 0;
    float BottomPosition = 0;
    bool Special = false;
  };

  void Start() override;
  void OnDisable() override;
  Routine InitCoroutine();
  void Measure(Child& page) const;
  int PageCount() const { return static_cast<int>(_pages.size()); }
  bool IsPage(int page) const { return page >= 0 && page < PageCount(); }
  int IndexOf(const RectTransform* page) const;

  Routine FlingCoroutine(float velocity);
  bool CheckPage();
  bool NextPoint(float finish);
  bool BackPoint(float finish);
  void MoveToPage(int page, float finish, bool scrollForce);
  bool ScrollToPage(int page, float finish);
  void ScrollToPosition(float position, bool force);
  Routine GlideCoroutine(float position, bool force);

  std::vector<Child> _pages;
  int _currentPage = -1;
  /// The last drag has not yet led to a page.
  bool _onCorrect = false;
  bool _initStarted = false;
  float _startDragPosition = 0;
  float _distance = 0;
  RoutineHandle _fling;
  RoutineHandle _glide;
};

}  // namespace Kavento::Faceton
