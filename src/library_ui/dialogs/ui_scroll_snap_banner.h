#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/scroll_snap.h"
#include "library_ui/dialogs/ui_banner_manager.h"

namespace Kavento::Faceton {

class CoroutineManager;

/// A dialog that is a page of a page-snap view: it slides in and out, and can be swiped away. A swipe passes through
/// neither OnCloseClick nor CloseBanner, so what must follow every close listens to OnCloseBanner.
/// BuildDialog() in dialog_layout.h puts one together.
class UIScrollSnapBanner : public UIBannerManager {
 public:
  /// Shows or hides an object together with its canvas group. Either may be null.
  static void SetWindowStatus(GameObject* object, CanvasGroup* canvasGroup, bool status);

  /// The dialog opens in the next frame.
  void OpenBanner() override;
  void CloseBanner() override;

  bool IsOpen() const { return _currentStatus; }
  bool IsOpenOrOpening() const { return _currentStatus || _opening.IsRunning(); }
  Kavento::ScrollSnap& ScrollSnap() const { return *_scrollSnap; }

 protected:
  void Awake() override;
  /// Hides the dialog at the end of its first frame. An override awaits this first; the scene hosts it.
  virtual Routine FirstFrameCoroutine();
  virtual void OnSelectionPageChanged(int page);
  virtual void OnSelectionChangeEnd(int page);
  virtual Routine OpenBannerCoroutine();
  virtual void EnableWindow() { SetWindowStatus(&Owner(), _canvasGroup, true); }
  virtual void DisableWindow() { SetWindowStatus(&Owner(), _canvasGroup, false); }

  Handle<Kavento::ScrollSnap> _scrollSnap;
  int _openedPage = 0;
  int _closedPage = 1;
  bool _disableIfClose = true;
  Handle<CanvasGroup> _canvasGroup;
  Injected<CoroutineManager> _coroutineManager;

 private:
  friend class DialogShell;

  void Start() final;

  RoutineHandle _opening;
  bool _currentStatus = false;
};

}  // namespace Kavento::Faceton
