#pragma once

#include "engine/core/service.h"

namespace Kavento {
class AdStage;
class GameObject;
class Input;
class PromptQueue;
}  // namespace Kavento

namespace Kavento::Faceton {

/// Draws, above every scene and in the game's theme, what the desktop platform has to show: its dialogs and sheets, and
/// its ads. While one of them covers the game, the back key is theirs. Bound in the process container.
class SystemOverlays : public Service, public IInitializable {
 public:
  void Initialize() override;

 private:
  void ShowPrompt();
  void ShowAds();
  void ReadBackKey();
  bool IsToast() const;

  Injected<PromptQueue> _prompts;
  Injected<AdStage> _stage;
  Injected<Input> _input;
  Handle<GameObject> _prompt;
  Handle<GameObject> _card;
  Handle<GameObject> _banner;
  int _tipsShown = 0;
};

}  // namespace Kavento::Faceton
