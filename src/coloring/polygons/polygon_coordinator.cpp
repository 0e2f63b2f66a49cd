/*
 * Dresses the whole picture for the current zoom and the selected colour. Zoom events, from the
 * camera manager or the signal bus, arrive at OnZoom, which stores the value, recolours the shared
 * batches and then has every polygon update itself. Selecting a colour moves the highlight from
 * one entry's polygons to another's, and during the tutorial also starts a pulse. A zoom of 1 is
 * fully zoomed out, and smaller values are closer in.
 */
#include "coloring/polygons/polygon_coordinator.h"

#include "coloring/camera/viewer_camera_manager.h"
#include "coloring/picture/asset_image.h"
#include "coloring/polygons/picture_ground.h"
#include "coloring/tutorial/tutorial_manager.h"
#include "engine/core/clock.h"
#include "engine/core/signal_bus.h"
#include "engine/ui/ui_system.h"
#include "shell/config/game_config.h"
#include "shell/signals/sharing_signals.h"
#include "shell/signals/viewer_signals.h"
#include "state/runtime_game_config.h"
#include "toolkit/theme/theme.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::RemoteConfigs;

/// The grey preview shows beyond this zoom coefficient.
constexpr float kGrayscaleZoom = 0.7f;
constexpr float kTutorialPulseSpeed = 2;
/// Grey levels a second.
constexpr float kNumberFadeSpeed = 1;

Color InkOfGray(float gray) { return Lerp(Theme::kInk, Color::White(), gray); }

void SetSelected(const LayerSymbolItem* symbol, bool selected) {
  if (!symbol) return;
  for (LayerImageItem* item : symbol->GetImageItems()) item->SetSelected(selected);
}

}  // namespace

// The initializers read _gameConfig, so it must stay declared before the members that are set from
// it. Colours, threshold and reveal time are fixed here for the life of the component, while the
// zoom curves are read afresh on each zoom.
PolygonCoordinator::PolygonCoordinator(AssetImage& picture)
    : _picture(picture),
      _layers(picture.Owner()),
      _borders(picture.Owner(), picture.File()),
      _zoomColor(_gameConfig->GetRemoteConfigBooleanValue(RemoteConfigs::zoom_color)),
      _hiddingTime(_gameConfig->GetRemoteConfigValue(RemoteConfigs::coloring_speed, 0.0f)),
      _colorThreshold(_gameConfig->ColorThreshold()),
      _startBorderColor(_gameConfig->StartBorderColor()),
      _finishBorderColor(_gameConfig->FinishBorderColor()),
      _hintStartColor(_gameConfig->StartSelectedPolygonColor()),
      _hintFinishColor(_gameConfig->FinishSelectedPolygonColor()) {
  AddGround(picture.Owner());
}

float PolygonCoordinator::HiddingTime() const {
  return _runtimeGameConfig->Settings()->DisableAnimations ? 0 : _hiddingTime;
}

// The look lasts only for the call, so the capture must finish its drawing before it returns.
// Running OnZoom with the unchanged zoom then recomputes the usual colours, which saves keeping
// copies of them.
void PolygonCoordinator::WithScreenshotLook(const Action<>& capture) {
  _borders.SetColor(_finishBorderColor);
  _layers.SetGrayscaleOpacity(_zoomColor ? 1 : 0);
  capture();
  OnZoom(_zoom);
}

void PolygonCoordinator::Awake() {
  _viewerCameraManager->onZooming.Subscribe(this, &PolygonCoordinator::OnZoom);
  _signalBus->Subscribe<CameraZoomSignal>(this, [this](const CameraZoomSignal& signal) { OnZoom(signal.ZoomCoef); });
  _signalBus->Subscribe<SetSymbolSignal>(this, &PolygonCoordinator::OnSetSymbol);
  _signalBus->Subscribe<OtherActionSignal>(this, [this] { _otherAction = true; });
  _signalBus->Subscribe<OnSharingZoominSignal>(this, [this] { HideDigits(true); });
  _signalBus->Subscribe<OnSharingZoomoutSignal>(this, [this] { HideDigits(false); });
  UISystem::WhenScreenResized(this, [this] { _borders.FitToScreen(); });
  OnZoom(_viewerCameraManager->ZoomCoef());
}

// The zoom has to be stored first, because the helpers called below read it from the field.
void PolygonCoordinator::OnZoom(float zoom) {
  _zoom = zoom;
  _smallestSizeShown = _gameConfig->ShowDigitsZoomCurve.Evaluate(zoom);
  _borders.SetColor(BlendByZoom(_startBorderColor, _finishBorderColor));
  SetGrayscaleEnableByZoom();
  SetBackgroundColor();
  OnZoomingTexture();
  for (LayerImageItem& item : _picture.GetImageElements()) item.SetEnableByZoom();
}

// An entry without AutoSelect leaves the present selection and its highlight alone. A null entry
// clears them. The old pulse is stopped in either of the other cases, so that two never drive the
// highlight at once.
void PolygonCoordinator::OnSetSymbol(const SetSymbolSignal& signal) {
  if (signal.SymbolItem && !signal.SymbolItem->AutoSelect) return;
  SetSelected(_activateSymbol, false);
  _activateSymbol = signal.SymbolItem;
  SetSelected(_activateSymbol, true);
  _hintCoroutine.Stop();
  if (TutorialManager::Activate()) _hintCoroutine = StartRoutine(HintPulseCoroutine(0, kTutorialPulseSpeed, 0));
}

// Hiding takes effect only if the settings show digits at all. The repeated OnZoom makes the
// polygons update although the zoom is the same.
void PolygonCoordinator::HideDigits(bool hide) {
  _needHideDigits = hide && _runtimeGameConfig->Settings()->ShowDigits();
  OnZoom(_zoom);
}

Color PolygonCoordinator::BlendByZoom(Color zoomedOut, Color zoomedIn) const {
  // At zoom 1 this gives the zoomed-out colour and at the threshold the zoomed-in one. With a
  // threshold of 0.5, a zoom of 0.75 lies halfway.
  return Lerp(zoomedIn, zoomedOut, InverseLerp(_colorThreshold, 1, _zoom));
}

void PolygonCoordinator::SetGrayscaleEnableByZoom() {
  const bool isShown = _zoomColor && _zoom > kGrayscaleZoom;
  // The curve runs over the distance zoomed in, so a zoom of 0.8 reads it at 0.2, and the opacity
  // is what the curve leaves of 1.
  _layers.SetGrayscaleOpacity(isShown ? 1 - _gameConfig->ShowGrayscaleZoomCurve.Evaluate(1 - _zoom) : 0);
}

void PolygonCoordinator::SetBackgroundColor() {
  if (!_runtimeGameConfig->Settings()->HintsEnable()) return;
  _layers.SetHighlightColor(BlendByZoom(_hintStartColor, _hintFinishColor));
}

Routine PolygonCoordinator::HintPulseCoroutine(int count, float speed, float delay) {
  _layers.SetHighlightColor(Color::White());
  co_await NextFrame();
  // A delay of 0 skips the wait. Otherwise it waits at least once, and again for as long as an
  // action was signalled during the last wait.
  for (_otherAction = delay > 0; std::exchange(_otherAction, false);) co_await Seconds(delay);

  // Even sweeps go from white to the colour and odd ones back, so a count of 2 ends on the colour.
  // At a speed of 2 each sweep takes about half a second.
  for (int sweep = 0; sweep <= count; ++sweep) {
    for (float share = 0; share < 1;) {
      share = Clamp01(share + Time::Delta() * speed);
      _layers.SetHighlightColor(Lerp(Color::White(), _hintFinishColor, sweep % 2 == 0 ? share : 1 - share));
      co_await NextFrame();
    }
  }
}

// Bold digits switch between ink and clear at a zoom limit. Plain digits take the contour colour
// if the settings show digits, and otherwise fade to a grey that runs from the dark to the light
// setting as the view zooms out.
void PolygonCoordinator::OnZoomingTexture() {
  const bool isTooFar = _zoom > _gameConfig->HideNumbersWhenZoom;
  _layers.SetBoldDigitColor(isTooFar ? Color::Clear() : InkOfGray(_gameConfig->NumbersOpacityActive()));

  const SettingsModel& settings = *_runtimeGameConfig->Settings();
  if (settings.ShowDigits()) return _layers.SetDigitColor(Theme::kContour);
  const float gray = Clamp01(Lerp(_gameConfig->NumbersOpacityDark(), _gameConfig->NumbersOpacityLight(), _zoom));
  // The running fade is killed before a new one starts, so that only one writes the tint. In green
  // mode the grey jumps to its target, which leaves the tween nothing to cover; otherwise the last
  // grey is applied again and the fade goes on from there. A change from 0.3 to 0.8 takes 0.5
  // seconds.
  _numberOpacityTween.Kill();
  SetNumberMeshOpacity(settings.GreenMode() ? gray : _lastNumberOpacity);
  _numberOpacityTween =
      Tween::FromTo(this, _lastNumberOpacity, gray, std::abs(gray - _lastNumberOpacity) / kNumberFadeSpeed,
                    [this](float value) { SetNumberMeshOpacity(value); })
          .SetEase(Ease::Linear);
}

// Each step is remembered, so an interrupted fade resumes from the grey on the screen. Beyond the
// white limit the digits turn clear instead of nearly white.
void PolygonCoordinator::SetNumberMeshOpacity(float gray) {
  _lastNumberOpacity = gray;
  _layers.SetDigitColor(gray > _gameConfig->NumbersOpacityWhite() ? Color::Clear() : InkOfGray(gray));
}

}  // namespace Kavento::Faceton
