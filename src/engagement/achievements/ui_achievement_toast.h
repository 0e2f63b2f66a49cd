#pragma once

#include <optional>

#include "engagement/achievements/achievement_manager.h"
#include "engine/core/injected.h"
#include "engine/tween/tween.h"
#include "engine/ui/builder.h"
#include "engine/ui/pointer_events.h"

namespace Kavento {
class SignalBus;
}  // namespace Kavento

namespace Kavento::Faceton {

/// The banner that slides in at the top to report the achievements' progress, one pending toast after another. A tap
/// leads to the achievement, and a flick sends it away. The main menu and the colouring scene own one each.
class UIAchievementToast : public Component, public IDragHandler {
 public:
  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;

 private:
  using Toast = AchievementManager::Toast;

  friend UIAchievementToast& BuildAchievementToast();

  void Awake() override;
  void OnDisable() override;
  void ShowToast();
  void Close() { Owner().SetActive(false); }
  void OnToastClick();
  Routine CoShowToasts();
  Routine CoShow(Toast toast);
  WaitUntil Unpaused() const;
  void SetUp(const Toast& toast, const Achievement& achievement);

  Injected<SignalBus> _signalBus;
  Handle<Button> _toastButton;
  Handle<CanvasGroup> _canvasGroup;
  Handle<Graphic> _icon;
  Handle<Text> _description;
  Handle<Text> _completed;
  Handle<GameObject> _claimIcon;
  /// Its right padding keeps the words clear of the claim icon, which lies over the banner's right end.
  Handle<VerticalLayoutGroup> _textVerticalLayoutGroup;
  RoutineHandle _showRoutine;
  Tween _motion;
  /// Nothing between toasts.
  std::optional<Toast> _toast;
  float _startPosY = 0;
  /// A dialog is open.
  bool _pause = false;
  /// Where the drag of the toast on screen began: a flick is measured from there.
  std::optional<Vec2> _dragStartPos;
  bool _wasDrag = false;
};

UIAchievementToast& BuildAchievementToast();

}  // namespace Kavento::Faceton
