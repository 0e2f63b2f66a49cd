#pragma once

#include "library_ui/dialogs/ui_scroll_snap_banner.h"

namespace Kavento::Faceton {

/// A dialog with one main button, which tells whoever opened it when it has closed: once, whichever way it went.
class UIOkBanner : public UIScrollSnapBanner {
 protected:
  void Open(Action<> closedCallback = {});
  void Awake() override;
  virtual void OnOkButtonClick() { CloseBanner(); }
  /// Runs before the opener is told.
  virtual void OnClose() {}

  Handle<Button> _okButton;

 private:
  Action<> _closedCallback;
};

}  // namespace Kavento::Faceton
