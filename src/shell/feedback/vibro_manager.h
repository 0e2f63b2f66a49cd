#pragma once

#include "engine/core/service.h"

namespace Kavento::Faceton {

class GameConfig;
class RuntimeGameConfig;

/// Vibrates as far as the player's settings allow. The colouring scene has one.
class VibroManager : public Service, public IInitializable {
 public:
  void Initialize() override;

  /// For a right tap.
  void PlayVibroLite() const;
  /// For a wrong one.
  void PlayVibroHeavy() const;

 private:
  Injected<RuntimeGameConfig> _runtimeGameConfig;
  Injected<GameConfig> _gameConfig;
  int _liteTime = 0;
  int _heavyTime = 0;
};

}  // namespace Kavento::Faceton
