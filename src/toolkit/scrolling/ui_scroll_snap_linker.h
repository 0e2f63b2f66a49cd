#pragma once

#include "engine/core/signal_bus.h"
#include "engine/ui/scroll_snap.h"

namespace Kavento::Faceton {

struct SnapLinkOptions {
  /// The list that drives the snap view.
  Handle<ScrollRect> ControllerScrollRect;
  /// The snap view at the list's other end. This one stands still while that one is on its blocked page.
  Handle<ScrollSnap> AntiScrollSnap;
  /// The view opens when the pull, times the sensitivity, reaches the activation size.
  float Sensitivity = 1;
  float ActivateSize = 1;
  /// It acts at the list's top end, else at its bottom end.
  bool IsTop = false;
  /// The page that the player cannot choose by hand.
  int BlockManualPageSelect = -1;
  int OpenedPage = 0;
  int StartingScreen = 0;
};

/// Makes the vertical page-snap view on its object follow a list, so that pulling the list past one end opens the
/// view. Once it has been disabled, it no longer listens to either.
class UIScrollSnapLinker : public Component, public IDragHandler {
 public:
  explicit UIScrollSnapLinker(SnapLinkOptions options) : _options(std::move(options)) {}

  void OnBeginDrag(const PointerEventData& /*event*/) override { _manualDragEvent = true; }
  void OnEndDrag(const PointerEventData& event) override;

 private:
  static constexpr int kClosedPage = 1;

  void Awake() override;
  void Start() override { UpdateScrollRect({0, 1}); }
  void OnDisable() override;

  void Refresh();
  void UpdateScrollRect(Vec2 position);
  void Follow(float y);
  void CheckPage();
  void ChangePage(int page, bool setCurrentPage, bool force);
  void SetScrollSnapPosition(float position);
  bool IsOpened() const { return _scrollSnap->CurrentPage() == _options.OpenedPage; }

  void OnPageSelect(int page);
  void OnSelectionChangeEndEvent(int page);
  void OnAntiScrollSnapSelectionChangeStartEvent(int page);

  SnapLinkOptions _options;
  Injected<SignalBus> _signalBus;
  Handle<ScrollSnap> _scrollSnap;
  /// The page that it last chose or saw.
  int _currentPage = kClosedPage;
  /// The player is dragging the view, or has opened it by hand.
  bool _manualDragEvent = false;
  Vec2 _currentPosition{0};
  /// The list's position, shifted by a half towards the other end.
  float _currentValue = 0;
  /// The blocked page was taken for a forced move of the list.
  bool _unrestricted = false;
};

}  // namespace Kavento::Faceton
