#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Kavento::Faceton {

/// A component that adapts its object to the player's language, when it starts and whenever it is forced to.
class UILocalizationAbstract : public Component {
 public:
  void ForceLocalize() { Localize(); }

 protected:
  void Start() override { Localize(); }
  virtual void Localize() = 0;
};

/// Mirrors its own rectangle for a language that reads from the right. For a whole subtree, use Widget::Mirrored().
class UILocalizationPivot : public UILocalizationAbstract {
 public:
  /// What to mirror.
  bool RectAnchor = true;
  bool Position = true;
  bool Scale = true;
  bool Pivot = true;

 protected:
  void Localize() override;

 private:
  struct Placement {
    Vec2 AnchorMin, AnchorMax, Position, Scale, Pivot;
  };

  /// Mirroring starts from here, so that doing it twice does not undo it.
  std::optional<Placement> _authored;
};

}  // namespace Kavento::Faceton
