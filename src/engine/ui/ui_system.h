#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/injected.h"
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

  /// The screen has changed size since it was last laid out. It comes once the root canvases fit the new size and
  /// before the layout that follows, so that whatever was decided from the screen's size is decided again there.
  Event<> OnScreenResized;
  /// Subscribes to it where there is an interface.
  template <class Owner, class Function>
  static void WhenScreenResized(Owner* owner, Function handler) {
    if (UISystem* const system = Injected<UISystem>().Get()) system->OnScreenResized.Subscribe(owner, handler);
  }

 private:
  void LayOut();
  static void Paint(DrawList& list);

  uint64_t _laidOutRevision = 0;
  IVec2 _laidOutScreen{0};
};

}  // namespace Kavento
