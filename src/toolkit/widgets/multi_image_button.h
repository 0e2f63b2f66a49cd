#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

namespace Kavento::Faceton {

/// A button that tints further graphics by its state, as long as it tints a target graphic at all.
class MultiImageButton : public Button {
 public:
  void AddGraphic(Handle<Graphic> graphic, const ColorBlock& colors) {
    _graphics.push_back({.Graphic = std::move(graphic), .Colors = colors});
  }

 private:
  struct GraphicModel {
    Handle<Kavento::Graphic> Graphic;
    ColorBlock Colors;
    Tween Fade;
  };

  void DoStateTransition(SelectionState state, bool instant) override;

  std::vector<GraphicModel> _graphics;
};

}  // namespace Kavento::Faceton
