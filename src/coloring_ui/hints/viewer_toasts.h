#pragma once

#include "engine/scene/component.h"

namespace Kavento {
class Button;
class CanvasGroup;
class GameObject;
class SignalBus;
class Text;
}  // namespace Kavento

namespace Kavento::Faceton {

class VibroManager;
struct HidePaletteToastSignal;
struct ShowPaletteToastSignal;

/// A toast of the colouring screen: it vibrates, fades in, stays, and fades out. The scene owns it.
class UIViewerToast : public Component {
 public:
  /// Takes effect once the toast is fully shown. It ends only the toast that is showing, never the next.
  void HideToast() { _needHide |= _coShowToast.IsRunning(); }

 protected:
  /// Starts again from the present alpha. The toast stays for `showTime` seconds at most.
  void Show(float wait, float showTime);

  Injected<SignalBus> _signalBus;
  /// On a child, which is switched off while it is unseen.
  Handle<CanvasGroup> _canvasGroup;

 private:
  Routine CoShowToast(float wait, float showTime);
  Routine CoFade(float alpha);

  Injected<VibroManager> _vibroManager;
  RoutineHandle _coShowToast;
  bool _needHide = false;
};

/// Teaches the long tap.
class UILongTapViewerHint : public UIViewerToast {
 public:
  static UILongTapViewerHint& Build(GameObject& parent);

  void ShowToast();

 private:
  void Awake() override;

  Handle<Button> _closeButton;
};

/// Above the strip: asks for a colour to be chosen, or explains the wand, until it is told to go.
class UIPaletteHint : public UIViewerToast {
 public:
  static UIPaletteHint& Build(GameObject& parent);

 private:
  void Awake() override;
  void ShowToast(const ShowPaletteToastSignal& signal);

  Handle<Text> _description;
  bool _isMagicWandHint = false;
};

}  // namespace Kavento::Faceton
