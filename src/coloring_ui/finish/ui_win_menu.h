#pragma once

#include "engine/scene/component.h"

namespace Kavento::Faceton {

/// The finish screen.
class UIWinMenu : public Component {
 public:
  static inline bool IsOpened = false;
  static inline bool CurrentShowingFinishAnimation = false;
};

}  // namespace Kavento::Faceton
