#pragma once

#include "coloring/polygons/line_art.h"
#include "coloring/polygons/polygon_layers.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Kavento {
class SignalBus;
}

namespace Kavento::Faceton {

class AssetImage;
class GameConfig;
class LayerSymbolItem;
class RuntimeGameConfig;
class ViewerCameraManager;
struct SetSymbolSignal;

/// What the polygons of a picture share: the batches that draw them, and the looks that follow the zoom and the
/// selected colour. A component of the picture's object.
class PolygonCoordinator : public Component {
 public:
  explicit PolygonCoordinator(AssetImage& picture);

  PolygonLayers& Layers() { return _layers; }
  LineArt& Borders() { return _borders; }

  /// The zoom coefficient that the picture is dressed for.
  float Zoom() const { return _zoom; }
  /// About how large a polygon must be at that zoom, from 0 to 1 within the picture, to show its number.
  float SmallestSizeShown() const { return _smallestSizeShown; }
  bool NeedHideDigits() const { return _needHideDigits; }
  /// Whether unfilled polygons show in grey while the view is zoomed out.
  bool ZoomColor() const { return _zoomColor; }
  /// The seconds that a reveal takes; 0 when fills are not animated.
  float HiddingTime() const;

  /// Runs `capture` while the picture looks as its screenshots do, whatever the zoom.
  void WithScreenshotLook(const Action<>& capture);

 private:
  void Awake() override;

  void OnZoom(float zoom);
  void OnSetSymbol(const SetSymbolSignal& signal);
  void HideDigits(bool hide);

  Color BlendByZoom(Color zoomedOut, Color zoomedIn) const;
  void SetGrayscaleEnableByZoom();
  void SetBackgroundColor();
  /// Once the player has been idle for `delay` seconds, sweeps the highlight from white to its colour, and then `count`
  /// times back and forth.
  Routine HintPulseCoroutine(int count, float speed, float delay);
  void OnZoomingTexture();
  void SetNumberMeshOpacity(float gray);

  Injected<GameConfig> _gameConfig;
  Injected<RuntimeGameConfig> _runtimeGameConfig;
  Injected<ViewerCameraManager> _viewerCameraManager;
  Injected<SignalBus> _signalBus;

  AssetImage& _picture;
  PolygonLayers _layers;
  LineArt _borders;

  bool _zoomColor;
  float _hiddingTime;
  float _colorThreshold;
  Color _startBorderColor;
  Color _finishBorderColor;
  Color _hintStartColor;
  Color _hintFinishColor;

  float _zoom = 1;
  float _smallestSizeShown = 0;
  bool _needHideDigits = false;
  /// The highlighted colour, or a booster, which highlights nothing.
  Handle<LayerSymbolItem> _activateSymbol;
  float _lastNumberOpacity = 1;
  Tween _numberOpacityTween;
  RoutineHandle _hintCoroutine;
  /// The player did something while the pulse was waiting.
  bool _otherAction = false;
};

}  // namespace Kavento::Faceton
