#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "state/game_enums.h"

namespace Kavento::Faceton {

enum class TutorialGesture { Tap, Spread, Pinch };

/// What the overlay says and shows while one of the tutorial's actions is expected.
struct TutorialStep {
  /// Answers with a point of the screen, or with nothing while there is none to point at.
  using Finder = std::function<std::optional<Vec2>()>;

  /// How many actions are done by then.
  int Number = 0;
  const char* TextKey = "";
  TutorialGesture Gesture = TutorialGesture::Tap;
  Finder Place;
};

/// One step for each action that the player has to do; equal actions in a row share one.
std::vector<TutorialStep> TutorialStepsFor(std::span<const GameEnums::TutorialAction> actions);

}  // namespace Kavento::Faceton
