#pragma once

#include "engine/ui/widget.h"

namespace Kavento::Faceton {

/// A white hand that takes no hits. The node has no size: its position is the fingertip.
Node AddPointingHand(Node parent, std::string name = "Hand");

}  // namespace Kavento::Faceton
