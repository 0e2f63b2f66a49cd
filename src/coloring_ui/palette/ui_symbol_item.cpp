/*
 * Drives a colour swatch from selection through progress to its removal from the strip.
 * SetSymbolSignal sets the size and the ring's visibility, ProgressSymbolSignal fills the ring,
 * and a search signal selects the colour and moves the camera to a polygon. Once progress reaches
 * 1, _done shuts out taps, selections and further progress. The closing coroutine then has the
 * size and position to itself until it deactivates the object.
 */
#include "coloring_ui/palette/ui_symbol_item.h"

#include <cmath>

#include "coloring/camera/camera_manager.h"
#include "coloring/camera/viewer_camera_manager.h"
#include "coloring/polygons/layer_image_item.h"
#include "coloring/polygons/layer_symbol_item.h"
#include "coloring/tutorial/tutorial_manager.h"
#include "engine/core/signal_bus.h"
#include "engine/ui/ui_tweens.h"
#include "services/analytics/analytics_manager.h"
#include "shell/feedback/audio_manager.h"
#include "shell/feedback/vibro_manager.h"
#include "shell/lifecycle/coroutine_manager.h"
#include "shell/signals/viewer_signals.h"
#include "state/runtime_game_config.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

/// A swatch brighter than this takes an ink number.
constexpr float kLightColor = 0.6f;
constexpr float kLongestRingTime = 0.5f;
constexpr float kCollapseSpeed = 5;
constexpr float kFlashTime = 0.2f;
constexpr float kFlashScale = 1.7f;
constexpr float kLeastZoomChange = 0.01f;

}  // namespace

UISymbolItem& UISymbolItem::Create(GameObject& row, LayerSymbolItem& symbol, int index) {
  UISymbolItem& item = Instantiate(Build, row);
  item.SetSymbol(symbol, index);
  return item;
}

void UISymbolItem::SetSymbol(LayerSymbolItem& symbol, int index) {
  // Has to come first: ShowColor and the handlers below read the _symbol it sets.
  UIActionItem::SetSymbol(symbol, index);
  ShowColor();
  _signalBus->Subscribe<ProgressSymbolSignal>(this, &UISymbolItem::OnProgressSymbol);
  _signalBus->Subscribe<StartSearchLayerImageBySymbolSignal>(this, &UISymbolItem::StartSearching);
}

void UISymbolItem::ShowColor() {
  const Color color = _symbol->Color.WithAlpha(1);
  // White has a grayscale of 1 and takes an ink number; black has 0 and takes the card colour.
  const Color ink = color.Grayscale() > kLightColor ? Theme::kInk : Theme::kCard;
  _backgroundForHint->SetColor(color);
  _pressedBackground->SetColor(color);
  // The tick gets the number's colour but stays transparent until PlayTick fades it in.
  _completedIcon->SetColor(ink.WithAlpha(0));
  _number->SetColor(ink);
  _number->SetText(std::to_string(_symbol->TextureId));
}

void UISymbolItem::SelectSymbol() {
  if (_done || !IsAllowedByTutorial()) return;
  AudioManager::PlayOneShot(GameEnums::Sounds::SelectItem);
  // Tapping the active swatch again is not logged, yet the selection is still fired.
  if (!_isActive) AnalyticsManager::LogColorTapped();
  UIActionItem::SelectSymbol();
}

bool UISymbolItem::IsAllowedByTutorial() const {
  using enum GameEnums::TutorialAction;
  if (!TutorialManager::Activate()) return true;
  // During the tutorial only the first two swatches can respond, each during its own step.
  return _index <= 1 && _tutorialManager->CheckAction(_index == 0 ? SymbolSelect : Symbol2Select);
}

void UISymbolItem::OnSetSymbol(LayerSymbolItem* symbol, float animDelay) {
  // Without this a later selection would restart the scaling and stop the collapse of a finished
  // swatch.
  if (_done) return;
  const bool wasActive = _isActive;
  UIActionItem::OnSetSymbol(symbol, animDelay);
  if (_isActive != wasActive) ShowProgress(_isActive);
}

void UISymbolItem::ShowProgress(bool show) {
  // A fade-out still under way would otherwise deactivate the ring after it has been shown again.
  _showProgressTween.Kill();
  _fillArea->Owner().SetActive(true);
  _showProgressTween = TweenFade(*_fillArea, show ? 1 : 0, Theme::kFadeTime);
  if (!show) _showProgressTween.OnComplete([this] { _fillArea->Owner().SetActive(false); });
}

void UISymbolItem::OnProgressSymbol(const ProgressSymbolSignal& signal) {
  // Matched by key, so the signal may carry another object for the same colour.
  if (_done || !signal.SymbolItem || signal.SymbolItem->Key != _symbol->Key) return;
  Progress = signal.Progress;

  _progressTween.Kill();
  if (signal.Manual && !signal.Generate && !_runtimeGameConfig->Settings()->GreenMode()) {
    // The time equals the gain: from 0.30 to 0.45 takes 0.15 seconds, while from 0.1 to 0.9 is cut
    // to 0.5. A falling value gives a time of 0.
    const float time = std::clamp(Progress - _progressBar->Value(), 0.0f, kLongestRingTime);
    _progressTween = TweenValue(*_progressBar, Progress, time).SetEase(Ease::Linear);
  } else {
    _progressBar->SetValue(Progress);
  }
  if (Progress < 1) return;

  _isActive = false;
  // Set before the coroutine starts, so that a repeated signal at full progress cannot start the
  // closing effect twice.
  _done = true;
  // Progress from generation is not the player's doing just now, so a finished colour vanishes
  // without a celebration.
  if (signal.Generate) return Owner().SetActive(false);
  _coroutineManager->StartRoutine(OnCompleteSymbolEffect());
}

Routine UISymbolItem::OnCompleteSymbolEffect() {
  // Lets the ring fill up before the tick replaces the number.
  co_await _progressTween;
  co_await PlayTick();
  // Not awaited yet, so the swatch shrinks while it slides away. Both are awaited below, and only
  // then is the object deactivated; its width is zero by that time, so the row does not jump.
  const RoutineHandle collapse = OnScaleSymbolItem({0, 0}, false, kCollapseSpeed);
  co_await SlideTo(kStartPosition);
  co_await collapse;
  Owner().SetActive(false);
}

/// The number gives way to a tick, which swells and nods.
Sequence UISymbolItem::PlayTick() {
  RectTransform& tick = _completedIcon->Transform();
  tick.SetLocalScale(0.8f);
  tick.Owner().SetActive(true);
  const auto vibrate = [this] { _vibroManager->PlayVibroLite(); };
  // Positions are seconds from the start, so the steps overlap: the tick swells from 0.25 to 0.55,
  // nods from 0.6 to 1.3 and shrinks until 1.5.
  return Sequence(this)
      .Insert(0, TweenFade(*_number, 0, 0.6f))
      .Insert(0.25f, TweenFade(*_completedIcon, 1, 0.3f))
      .Insert(0.25f, TweenScale(tick, 1.8f, 0.3f))
      .InsertCallback(0.3f, vibrate)
      .InsertCallback(0.6f, vibrate)
      .Insert(0.6f, TweenLocalRotation(tick, {0, 0, 10}, 0.25f))
      .Insert(0.85f, TweenLocalRotation(tick, {0, 0, -10}, 0.25f).SetEase(Ease::InOutQuad))
      .Insert(1.1f, TweenLocalRotation(tick, {0, 0, 0}, 0.2f).SetEase(Ease::InOutQuad))
      .Insert(1.3f, TweenScale(tick, 0.75f, 0.2f));
}

void UISymbolItem::StartSearching(const StartSearchLayerImageBySymbolSignal& signal) {
  if (signal.SymbolItem != _symbol) return;
  // Selecting again would be redundant when the colour is already active, but the flash and the
  // camera move still follow.
  if (!_isActive) FireSelection(_symbol);
  BackgroundPressedEffect();

  const LayerImageItem& polygon = *signal.ImageItem;
  const Vec2 size = polygon.GetSize();
  const Vec2 limits = _pinchZoom->CameraMinMaxOrthoZoom();
  // Twice the polygon's longer side, scaled, so that some of its surroundings stay in view.
  const float viewSize = std::max(size.x, size.y) * CameraManager::GetScaleCoef() * 2;
  // Clamped first and then expressed as a share of the upper limit. With limits of 2 and 10, a
  // view size of 4 gives 0.4, 1 gives 0.2 and 30 gives 1.
  const float zoom = std::clamp(viewSize, limits.x, limits.y) / limits.y;
  // The second argument is one over the zoom change: a change of 0.5 gives 2. The floor of 0.01
  // caps it at 100 and prevents a division by zero when the zoom is already right.
  _cameraManager->OnZooming(zoom, 1 / std::max(std::abs(zoom - _pinchZoom->ZoomCoef()), kLeastZoomChange), 1);
  _cameraManager->OnTranslate(polygon.GetCenter(), CameraManager::kDefaultSpeed, 1);
}

void UISymbolItem::BackgroundPressedEffect() {
  // A repeated search can interrupt the flash, so scale and alpha are reset below before it runs
  // again.
  _pressedBackgroundSequence.Kill();
  _pressedBackground->Owner().SetActive(true);
  _pressedBackground->Transform().SetLocalScale(1);
  _pressedBackground->SetAlpha(1);
  _pressedBackgroundSequence = Sequence(this)
                                   .Append(TweenFade(*_pressedBackground, 0, kFlashTime))
                                   .Append(TweenScale(_pressedBackground->Transform(), kFlashScale, kFlashTime))
                                   .AppendCallback([this] { _pressedBackground->Owner().SetActive(false); });
}

}  // namespace Kavento::Faceton
