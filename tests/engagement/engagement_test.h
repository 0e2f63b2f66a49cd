#pragma once

#include "engagement/events/game_events_manager.h"
#include "shell/installers/installers.h"
#include "state/runtime_game_config.h"
#include "support/game/configured_test.h"

namespace Kavento::Faceton {

/// A new player's loaded state and the game's events, without any scene.
class EngagementTest : public ConfiguredTest {
 public:
  EngagementTest() {
    ProjectInstaller(Services());
    DataManagerInstaller(Services());
    Services().Bind<GameEventsManager>();
    Services().Start();
    state->Initialize(true, {});
    EXPECT_TRUE(RunUntil([] { return RuntimeGameConfig::IsInitialized; }));
  }

  Injected<RuntimeGameConfig> state;
  Injected<GameEventsManager> events;
};

}  // namespace Kavento::Faceton
