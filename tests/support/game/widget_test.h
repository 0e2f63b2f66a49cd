#pragma once

#include "engine/ui/builder.h"
#include "shell/installers/installers.h"
#include "support/platform_test.h"
#include "support/player.h"

namespace Kavento::Faceton {

/// The process's services and an empty canvas, two units to the pixel, without any scene of the game.
class WidgetTest : public PlatformTest {
 public:
  WidgetTest() {
    GameConfigInstaller(Services());
    ProjectInstaller(Services());
    LocalizationInstaller(Services());
  }

  Player player{*this};
  Node screen = NewCanvas("Screen");
  Injected<SignalBus> signals;
  /// Owns the test's subscriptions.
  Object listener;
};

}  // namespace Kavento::Faceton
