#pragma once

#include "engine/ui/widget.h"
#include "library_ui/dialogs/ui_scroll_snap_banner.h"

namespace Kavento::Faceton {

/// Invites the player to share the game. Only its own button in the main menu opens it.
class UIShareApp : public UIScrollSnapBanner {
  friend UIShareApp& BuildShareApp(Node header);

  void Awake() override;
  void OnShareClick();

  Handle<Button> _shareButton;
};

/// The dialog, with the round button that opens it at the end of a page's header.
UIShareApp& BuildShareApp(Node header);

}  // namespace Kavento::Faceton
