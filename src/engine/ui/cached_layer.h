#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/ui/ui_system.h"

namespace Kavento {

struct Layer;

/// Paints its object and all below it once into pixels of its own, which frames then show as they are while only the
/// place of it all on the screen changes, as a sliding banner's does. What changes is painted anew once it has stayed
/// the same for two frames; until then, and wherever a mask or a fade inside differs, it is painted as if there were
/// no layer. The pixels are on the screen's grid, so a layer in motion moves by whole pixels.
class CachedLayer : public UIComponent {
 public:
  void Affect(Appearance& appearance) const override;

  /// Adds the layer's graphics to `list` as its pixels, and returns false where they are to be painted one by one.
  bool Paint(DrawList& list, std::span<const UISystem::ShownGraphic> graphics) const;

 private:
  struct Recording;

  /// What the graphics paint, placed `phase` beyond the pixel grid.
  std::optional<Recording> Record(const DrawList& list, std::span<const UISystem::ShownGraphic> graphics, Vec2 origin,
                                  Vec2 phase) const;
  void Keep(const Recording& recording) const;

  // What was last painted, as the frames that show the layer go.
  mutable std::shared_ptr<Layer> _pixels;
  mutable size_t _digest = 0;
  mutable Vec2 _phase{0};
  mutable std::optional<Vec2> _lastOrigin;
  /// What a frame painted one by one as it differed from the pixels.
  mutable std::optional<size_t> _unkept;
};

}  // namespace Kavento
