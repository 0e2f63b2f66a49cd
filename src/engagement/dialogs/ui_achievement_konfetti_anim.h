#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/builder.h"

namespace Kavento::Faceton {

/// Confetti that drifts to and fro behind a reward.
class UIAchievementKonfettiAnim : public Component {
 private:
  struct Piece {
    Handle<RectTransform> Transform;
    Tween Drift;
  };

  friend Node AddCelebration(Node panel, float height);

  void OnEnable() override;
  void OnDisable() override;

  std::vector<Piece> _icons;
};

/// The golden band at the top of a reward's dialog, with confetti around its middle.
Node AddCelebration(Node panel, float height = 420);

}  // namespace Kavento::Faceton
