#pragma once

#include "coloring_ui/palette/ui_action_item.h"

namespace Kavento {
class CanvasGroup;
class GameObject;
class Image;
class Slider;
}  // namespace Kavento

namespace Kavento::Faceton {

class CameraManager;
class VibroManager;
class ViewerCameraManager;
struct ProgressSymbolSignal;
struct StartSearchLayerImageBySymbolSignal;

/// One colour of the picture in the strip: its number, the ring of its progress, the tick when it is finished, and the
/// camera's flight to one of its polygons for a hint. The strip owns it, and the picture its entry.
class UISymbolItem : public UIActionItem {
 public:
  /// A woken item at the end of `row`, bound to its entry.
  static UISymbolItem& Create(GameObject& row, LayerSymbolItem& symbol, int index);

  void SetSymbol(LayerSymbolItem& symbol, int index) override;
  void SelectSymbol() override;

  /// The filled share of the colour, as last reported.
  float Progress = 0;

 private:
  static UISymbolItem& Build(GameObject& row);

  void OnSetSymbol(LayerSymbolItem* symbol, float animDelay) override;
  bool IsAllowedByTutorial() const;
  void ShowColor();

  void ShowProgress(bool show);
  void OnProgressSymbol(const ProgressSymbolSignal& signal);
  Routine OnCompleteSymbolEffect();
  Sequence PlayTick();

  void StartSearching(const StartSearchLayerImageBySymbolSignal& signal);
  void BackgroundPressedEffect();

  Injected<CameraManager> _cameraManager;
  Injected<VibroManager> _vibroManager;
  Injected<ViewerCameraManager> _pinchZoom;

  Handle<Image> _backgroundForHint;
  /// Flashes when a hint points at this colour.
  Handle<Image> _pressedBackground;
  Handle<Image> _completedIcon;
  /// The ring, seen only while the item is selected.
  Handle<CanvasGroup> _fillArea;
  Handle<Slider> _progressBar;

  /// The colour is finished, and the item deaf from then on.
  bool _done = false;
  Tween _showProgressTween;
  Tween _progressTween;
  Tween _pressedBackgroundSequence;
};

}  // namespace Kavento::Faceton
