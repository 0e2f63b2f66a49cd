#pragma once

#include "library_ui/dialogs/ui_scroll_snap_banner.h"

namespace Kavento::Faceton {

class DialogPreview;
class GameConfig;
class RuntimeGameConfig;

/// Announces the picture that was unlocked last, once, and leads to the bonus list. The main scene owns it.
class UIHiddenImageBanner : public UIScrollSnapBanner {
  friend UIHiddenImageBanner& BuildHiddenImageBanner();

  void Awake() override;
  Routine FirstFrameCoroutine() override;
  void OnSelectionChangeEnd(int page) override;
  void CheckUnlockedImage();
  void OnColoredClick();

  Injected<GameConfig> _gameConfig;
  Injected<RuntimeGameConfig> _runtimeGameConfig;
  Handle<DialogPreview> _preview;
  /// Two captions, of which one shows.
  Handle<GameObject> _hiddenImageText;
  Handle<GameObject> _premiumImageText;
  Handle<Button> _coloredButton;
};

UIHiddenImageBanner& BuildHiddenImageBanner();

}  // namespace Kavento::Faceton
