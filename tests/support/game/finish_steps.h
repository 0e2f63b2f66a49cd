#pragma once

#include "support/game/game_test.h"

namespace Kavento::Faceton {

/// Before the launch: no advertising, rating dialog or new track comes between a picture and its finish screen.
void KeepFinishUndisturbed(GameTest& game);
/// Waits until the finish screen has arrived and its buttons listen.
void WaitForFinishScreen(GameTest& game);

}  // namespace Kavento::Faceton
