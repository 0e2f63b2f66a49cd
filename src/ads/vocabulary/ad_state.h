#pragma once

#include "engine/core/named_enum.h"

namespace Kavento::Faceton {

/// What was found when a show was asked for. The analytics report the member's name.
NAMED_ENUM(AdState, int, unknown, success, no_internet, not_loaded, need_cmp);

}  // namespace Kavento::Faceton
