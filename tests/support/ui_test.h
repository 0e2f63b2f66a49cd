#pragma once

#include "engine/ui/builder.h"
#include "support/player.h"

namespace Kavento {

/// An empty canvas on a headless screen of 540 by 960 pixels, two units to the pixel, and a player in front of it.
class UITest : public RuntimeTest {
 public:
  Player player{*this};
  Node screen = NewCanvas("Screen");
  /// Owns the test's subscriptions.
  Object listener;
};

}  // namespace Kavento
