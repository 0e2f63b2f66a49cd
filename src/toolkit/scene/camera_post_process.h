#pragma once

#include "engine/render/bitmap.h"
#include "engine/ui/image.h"

namespace Kavento {
class Renderer;
}

namespace Kavento::Faceton {

/// Shows the view of the camera on its object through an effect, behind the interface. The effect works on pixels that
/// are read back in every frame, so it costs far more than the drawing does.
class CameraPostProcess : public Component {
 public:
  explicit CameraPostProcess(Action<Bitmap&> material) : _material(std::move(material)) {}

 private:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  Action<Bitmap&> _material;
  Handle<RawImage> _output;
  Injected<Renderer> _renderer;
};

}  // namespace Kavento::Faceton
