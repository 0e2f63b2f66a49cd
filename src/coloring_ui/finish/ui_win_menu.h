#pragma once

#include "engine/scene/component.h"

namespace Kavento::Faceton {

/// The finish screen.
class UIWinMenu : public Component {
 public:
  static inline bool IsOpened = false;
};

}  // namespace Kavento::Faceton
