#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/ui_component.h"

namespace Kavento {

class Container;
class DrawList;
class Graphic;
class Renderer;

/// Binds Input, EventSystem and UISystem. The renderer is bound already.
void InstallUI(Container& container);

/// Lays out and paints the canvases. Bound in the process container.
class UISystem : public Object {
 public:
  struct ShownGraphic {
    const Graphic* Source;
    Appearance Look;
  };

  explicit UISystem(Renderer& renderer);

  /// The enabled graphics of all canvases, back to front, the transparent ones too.
  static std::vector<ShownGraphic> ShownGraphics();
  /// Not shown when it is inactive or below no canvas.
  static Appearance AppearanceOf(const GameObject& object);

  /// Paints one graphic as it looks, but for its clip, with `onScreen` applied after all else.
  static void PaintGraphic(DrawList& list, const ShownGraphic& graphic, const Affine& onScreen = {});

 private:
  void LayOut();
  static void Paint(DrawList& list);

  uint64_t _laidOutRevision = 0;
  IVec2 _laidOutScreen{0};
};

}  // namespace Kavento
