/*
 * Moves a list to an edge over several frames, at the configured speed.
 */
#include "library_ui/lists/scroll_to_edge.h"

#include "engine/core/clock.h"
#include "engine/core/injected.h"
#include "engine/ui/scroll_rect.h"
#include "shell/config/game_config.h"

namespace Kavento::Faceton {

Routine ScrollToEdge(Handle<ScrollRect> list, float edge) {
  const float start = list->VerticalNormalizedPosition();
  for (float progress = 0; progress < 1 && start != edge;) {
    // Progress is a share of the way, so a speed of 2 takes half a second over any distance.
    progress += Time::Delta() * Inject<GameConfig>().ScrollUpSpeed;
    list->SetVerticalNormalizedPosition(Lerp(start, edge, progress));
    co_await NextFrame();
  }
}

}  // namespace Kavento::Faceton
