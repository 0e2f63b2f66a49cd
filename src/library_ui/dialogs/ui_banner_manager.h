#pragma once

#include "engine/core/signal_bus.h"
#include "engine/ui/selectable.h"

namespace Kavento::Faceton {

class BackButtonManager;

/// The base of every dialog: while it is open the back key closes it, and the scene is told of it. Its scene owns it.
/// However it closes, its entry leaves the back-key stack.
class UIBannerManager : public Component {
 public:
  virtual void OpenBanner() = 0;
  virtual void CloseBanner() = 0;

  /// What the open button does.
  virtual void OnOpenClick() { OpenBanner(); }
  /// What the close button and the back key do.
  virtual void OnCloseClick() { CloseBanner(); }

  /// Each is raised once for each opening, whichever way the dialog goes. This class reacts before a derived one.
  Event<> OnOpenBanner;
  Event<> OnCloseBanner;

 protected:
  /// Runs once, while the dialog wakes.
  virtual void Initialize() {}
  /// An override calls this first.
  void Awake() override;

  /// Both are optional.
  Handle<Button> _openButton;
  Handle<Button> _closeButton;
  bool _sendOpenCloseSignal = true;
  bool _hideAdsBanner = false;

  Injected<BackButtonManager> _backButtonManager;
  Injected<SignalBus> _signalBus;
  /// The key of the dialog's entry on the back-key stack.
  Object _backObject;

 private:
  void OnOpenButton();
  void OnCloseButton();
  void OnOpened();
  void OnClosed();
  void Announce(bool isOpen);
};

}  // namespace Kavento::Faceton
