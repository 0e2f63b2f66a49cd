#pragma once

#include "engine/ui/widget.h"

namespace Kavento {
class PromptQueue;
}

namespace Kavento::Faceton {

/// Builds the queue's current prompt over a dimmed screen, and lets it arrive. Its buttons, "Button0" onwards, answer
/// it; a tap beside it dismisses it.
void BuildPrompt(Node layer, PromptQueue& queue);

}  // namespace Kavento::Faceton
