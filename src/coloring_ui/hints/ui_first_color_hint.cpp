/*
 * Takes a new player from the opening text to a first filled polygon. Showing the hint and arming
 * it are separate: ToggleTutor puts up the text, the hand and the tap zone, while CoArm waits for
 * a colour before it listens for the tap and schedules the sweeping hand. A tap, or the hint
 * booster, disarms the hint and sends the camera to a polygon that can be filled. The first fill
 * disarms it too and lets the text leave, after which RunState::TutorShowed keeps the hint away.
 */
#include "coloring_ui/hints/ui_first_color_hint.h"

#include <cmath>

#include "coloring/camera/camera_manager.h"
#include "coloring/camera/viewer_camera_manager.h"
#include "coloring/polygons/layer_image_item.h"
#include "coloring/polygons/layer_symbol_item.h"
#include "coloring/tutorial/tutorial_manager.h"
#include "coloring_ui/menu/ui_viewer_menu.h"
#include "engine/core/signal_bus.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/selectable.h"
#include "shell/signals/viewer_signals.h"
#include "state/runtime_game_config.h"
#include "toolkit/tweens/iui_tweener.h"

namespace Kavento::Faceton {
namespace {

constexpr float kHandDelay = 0.5f;
constexpr Vec2 kHandStart{1000, -81};
constexpr Vec2 kHandEnd{68, -81};
constexpr float kClosestZoom = 0.07f;
constexpr float kFarthestZoom = 0.3f;
constexpr float kLeastPace = 0.5f;

}  // namespace

bool UIFirstColorHint::IsNewPlayer() const { return _runtimeGameConfig->ProgressImagesGlobal().Images.empty(); }

void UIFirstColorHint::ToggleTutor(bool enable) {
  // TutorShowed turns true only when the text has finished leaving, so calls made during its exit
  // still pass this check.
  if (RunState::TutorShowed) return;
  _hand->Owner().SetActive(enable);
  _blockZone->Owner().SetActive(enable);
  if (enable) {
    _distraction->SetActive(false);
    _tutorTxt->Owner().SetActive(true);
  } else if (!_tutorTxt->Active()) {
    _tutorTxt->Play(true, this, [this] {
      RunState::TutorShowed = true;
      _distraction->SetActive(true);
      _tutorTxt->Owner().SetActive(false);
    });
  }
}

void UIFirstColorHint::OnFill() {
  Disarm();
  ToggleTutor(false);
  UIViewerMenu::ShowTutor = false;
}

Routine UIFirstColorHint::CoArm() {
  co_await WaitUntil([this] { return _colorChosen; });
  _signalBus->Subscribe<SetSymbolSignal>(this, &UIFirstColorHint::OnTutorSetSymbol);
  _blockZone->OnClick.Subscribe(this, &UIFirstColorHint::OnClickTutor);
  UIViewerMenu::ShowTutor = true;
  // The handle holds the delayed call first and the looping sweep later, so one Kill in Disarm
  // stops the hand at either stage.
  _tutorHandSequence = Tween::DelayedCall(this, kHandDelay, [this] { ShowHand(); });
}

void UIFirstColorHint::Disarm() {
  _signalBus->Unsubscribe<SetSymbolSignal>(this);
  _blockZone->OnClick.Unsubscribe(this);
  _blockZone->Owner().SetActive(false);
  _tutorHandSequence.Kill();
  _hand->Owner().SetActive(false);
}

void UIFirstColorHint::ShowHand() {
  // The tutorial has a hand of its own: this one would sweep to a polygon of another colour, which the tutorial
  // refuses.
  if (RunState::TutorShowed || !IsNewPlayer() || TutorialManager::Activate()) return;
  _hand->Owner().SetActive(true);
  _hand->SetLocalPosition(kHandStart);
  // One pass takes 0.2 + 0.75 + 0.35 = 1.3 seconds. Yoyo plays the next one backwards, so the hand
  // slides back instead of jumping to its start.
  _tutorHandSequence = Sequence(this)
                           .AppendInterval(0.2f)
                           .Append(TweenLocalPosition(*_hand, kHandEnd, 0.75f))
                           .Append(TweenScale(*_hand, 0.9f, 0.35f))
                           .SetLoops(Tween::kForever, LoopType::Yoyo);
}

// The hint booster ends the hint as a tap on it would: the camera flies to the next colour's first polygon.
void UIFirstColorHint::OnTutorSetSymbol(const SetSymbolSignal& signal) {
  if (signal.SymbolItem && signal.SymbolItem->ItemType == GameEnums::SymbolItems::Hint) OnClickTutor();
}

void UIFirstColorHint::OnClickTutor() {
  // Disarming first makes the tap work once, even when no polygon is found below and the camera
  // stays where it is.
  Disarm();
  _signalBus->Fire(GetNextSymbolSignal{[this](const LayerSymbolItem* symbol) {
    if (!symbol) return;
    // Outside the chosen area a polygon is hidden and refuses taps, so the camera would lead to a refusal.
    const auto& polygons = symbol->GetImageItems();
    const auto unfilled = std::ranges::find_if(polygons, &LayerImageItem::CanBeFilled);
    if (unfilled != polygons.end()) FlyTo(**unfilled);
  }});
}

void UIFirstColorHint::FlyTo(const LayerImageItem& polygon) {
  const Vec2 size = polygon.GetSize();
  // The longer side decides the zoom: a product of 0.02 is raised to 0.07, and one of 0.5 is cut
  // to 0.3.
  const float zoom = std::clamp(std::max(size.x, size.y) * CameraManager::GetScaleCoef(), kClosestZoom, kFarthestZoom);
  // Going from a coefficient of 0.9 to 0.3 gives a pace of 0.6, while a change of 0.1 is raised to
  // 0.5. Zoom and movement get the same pace.
  const float pace = std::max(kLeastPace, std::abs(zoom - _pinchZoom->ZoomCoef()));
  _cameraManager->OnZooming(zoom, CameraManager::kDefaultSpeed, pace);
  _cameraManager->OnTranslate(polygon.GetCenter(), CameraManager::kDefaultSpeed, pace);
}

}  // namespace Kavento::Faceton
