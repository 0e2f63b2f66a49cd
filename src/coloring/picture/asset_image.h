#pragma once

#include "engine/scene/component.h"

namespace Kavento::Faceton {

/// The picture being coloured.
class AssetImage : public Component {
 public:
  static inline bool ShowWinAnim = false;
};

}  // namespace Kavento::Faceton
