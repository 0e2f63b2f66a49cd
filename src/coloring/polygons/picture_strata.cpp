/*
 * Maps each stratum to an engine layer, from which the cameras' culling masks are built. Objects
 * made here get the layer of their stratum, so the layer decides which camera sees them, while the
 * sorting order set by AddStratum decides what covers what.
 */
#include "coloring/polygons/picture_strata.h"

#include "engine/render/camera.h"
#include "shell/config/game_config.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::Layers;

// Strata without a case share Meshes, which the screenshot mask omits; a new stratum therefore
// stays out of screenshots by default.
Layers LayerOf(Stratum stratum) {
  switch (stratum) {
    case Stratum::Paper:
      return Layers::Default;
    case Stratum::Fills:
      return Layers::Image;
    case Stratum::LineArt:
      return Layers::Borders;
    case Stratum::Grayscale:
      return Layers::Layers;
    default:
      return Layers::Meshes;
  }
}

std::uint32_t MaskOf(Layers layer) { return Camera::MaskOf(Inject<GameConfig>().GetLayer(layer)); }

}  // namespace

std::uint32_t ScreenCullingMask() { return ~MaskOf(Layers::Default); }

std::uint32_t ScreenshotCullingMask() {
  return MaskOf(Layers::Default) | MaskOf(Layers::Image) | MaskOf(Layers::Borders) | MaskOf(Layers::Layers);
}

GameObject& CreateStratumObject(GameObject& picture, std::string name, Stratum stratum) {
  GameObject& object = picture.CreateChild(std::move(name));
  object.SetLayer(Inject<GameConfig>().GetLayer(LayerOf(stratum)));
  return object;
}

}  // namespace Kavento::Faceton
