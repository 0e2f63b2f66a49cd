#pragma once

#include "engine/core/service.h"

namespace Kavento::Faceton {

/// Lets only the next step of the tutorial through.
class TutorialManager : public Service {
 public:
  static inline bool Activate = false;
};

}  // namespace Kavento::Faceton
