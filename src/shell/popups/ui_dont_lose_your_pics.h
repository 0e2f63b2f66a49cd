#pragma once

#include "library_ui/dialogs/ui_scroll_snap_banner.h"
#include "shell/signals/main_menu_signals.h"

namespace Kavento::Faceton {

class UILocalizationText;

/// Offers to turn cloud saving on. The back key and a swipe give no answer. The main scene owns it.
class UIDontLoseYourPics : public UIScrollSnapBanner {
  friend UIDontLoseYourPics& BuildDontLoseYourPics();

  void Awake() override;
  void OnSignal(const DontLoseYourPicsSignal& signal);
  void Answer(Action<> callback);

  Handle<UILocalizationText> _description;
  Handle<Button> _yesButton;
  Handle<Button> _notNowButton;
  DontLoseYourPicsSignal _signal;
};

UIDontLoseYourPics& BuildDontLoseYourPics();

}  // namespace Kavento::Faceton
