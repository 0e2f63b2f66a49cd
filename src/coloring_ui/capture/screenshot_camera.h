#pragma once

#include "engine/scene/component.h"

namespace Kavento {
class Camera;
}

namespace Kavento::Faceton {

/// Names the camera whose square captures hold exactly the picture: its ground, line art and fills as they stand, with
/// no numbers, highlights or areas. The colouring scene has one.
class ScreenshotCamera : public Component {
 public:
  static ScreenshotCamera& Build();

  Handle<Kavento::Camera> Camera;
};

}  // namespace Kavento::Faceton
