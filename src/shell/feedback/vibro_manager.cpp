/*
 * Takes both vibration times from the configuration once, in Initialize, but reads the player's
 * settings at every call, so a changed setting counts from the next tap on.
 */
#include "shell/feedback/vibro_manager.h"

#include "services/android/vibro_wrapper.h"
#include "shell/config/game_config.h"
#include "state/runtime_game_config.h"

namespace Kavento::Faceton {

void VibroManager::Initialize() {
  _liteTime = _gameConfig->VibroLite;
  _heavyTime = _gameConfig->VibroHeavy;
}

void VibroManager::PlayVibroLite() const {
  if (_runtimeGameConfig->Settings()->VibrationRight) VibroWrapper::PlayVibroLite(_liteTime);
}

void VibroManager::PlayVibroHeavy() const {
  if (_runtimeGameConfig->Settings()->VibrationWrong) VibroWrapper::PlayVibroHeavy(_heavyTime);
}

}  // namespace Kavento::Faceton
