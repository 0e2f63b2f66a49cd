#pragma once

#include "engine/scene/component.h"

namespace Kavento::Faceton {

/// Makes the width of its rectangle the size of the player's screenshots.
class ScreenSize : public Component {
 private:
  void Start() override;
  Routine CoMeasure();
};

}  // namespace Kavento::Faceton
