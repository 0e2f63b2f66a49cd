#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "state/game_enums.h"

namespace Kavento {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class SignalBus;
}  // namespace Kavento

namespace Kavento::Faceton {

class GameConfig;

/// Offers hints for a rewarded video, for a few seconds at a time, to a player who seems stuck. Part of the colouring
/// screen's menu, which tells it what the player does.
class UIPromoHintBadge : public Component {
 public:
  static UIPromoHintBadge& Build(GameObject& parent);

  /// Starts the round of offers, if the remote configuration has it on.
  void Begin();

  void OnFill() { _resetBadge = true; }
  void OnColorChosen() { _changeColor = true; }
  /// Stops every countdown, and fades an offer out meanwhile.
  void SetPaused(bool paused);

 private:
  Routine CoRun();
  Routine CoWaitForIdlePlayer();
  Routine CoOffer();
  Routine CoCoolDown();
  float RemoteSeconds(GameEnums::RemoteConfigs key) const;
  float CountdownStep() const;
  void OnBonusPromoClick();

  Injected<GameConfig> _gameConfig;
  Injected<SignalBus> _signalBus;

  Handle<Button> _bonusPromoButton;
  Handle<Image> _bonusPromoTimer;
  Handle<CanvasGroup> _bonusPromoCanvasGroup;

  bool _resetBadge = false;
  bool _changeColor = false;
  bool _promoHintPressed = false;
  bool _pausePromoBusters = false;
  Tween _fade;
};

}  // namespace Kavento::Faceton
