#pragma once

#include "engine/core/signal_bus.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"

namespace Kavento::Faceton {

class CoroutineManager;
class IUITweener;

/// The dim overlay that the dialogs of a scene share, counting who needs it. Each scene binds one.
class UIBlackoutImage : public Component {
 public:
  static constexpr int kSortingOrder = 100;

  /// It fades in for the first user and out after the last. Unmatched calls are harmless.
  void Activate();
  void Deactivate();

  /// A hold on the image alone: no fade, no signal, and the canvas stays as it is.
  void ActivateOnlyRaw();
  void DeactivateOnlyRaw(bool force);

  /// True until a fade-out has ended.
  bool IsShown() const { return _enabled; }
  /// Also true under a dialog that brings a backdrop of its own.
  bool IsHeld() const { return _enabled || _countActivatesOnlyRaw > 0; }

 private:
  friend UIBlackoutImage& BuildBlackoutImage();

  void Awake() override { SetCanvasEnabled(false); }
  void SetStatus(bool activate);
  Routine SetStatusCoroutine(bool activate);
  void Settle(bool activate);
  void SetCanvasEnabled(bool enabled);

  Handle<Graphic> _rawImage;
  /// From clear at time 0 to dim at time 1.
  Handle<IUITweener> _rawImageTweener;
  float _time = 1;
  Handle<Canvas> _canvas;
  Handle<GraphicRaycaster> _graphicRaycaster;
  Injected<CoroutineManager> _coroutineManager;
  Injected<SignalBus> _signalBus;

  RoutineHandle _currentCoroutine;
  int _countActivates = 0;
  int _countActivatesOnlyRaw = 0;
  bool _enabled = false;
};

/// The overlay on a canvas of its own:  scene.Bind<UIBlackoutImage>(BuildBlackoutImage).AtOnce();
UIBlackoutImage& BuildBlackoutImage();

/// The dim colour over the whole window. It takes hits.
Widget<Image> AddDimBackdrop(Node canvas);

}  // namespace Kavento::Faceton
