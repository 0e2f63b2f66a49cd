#pragma once

#include "engine/render/camera.h"

namespace Kavento::Faceton {

/// Names the camera that the interface belongs with. Canvases draw over all cameras and need none themselves.
class UICamera : public Component {
 public:
  explicit UICamera(Handle<Kavento::Camera> camera = {}) : _camera(std::move(camera)) {}

  Kavento::Camera* Camera() const { return _camera; }

 private:
  Handle<Kavento::Camera> _camera;
};

}  // namespace Kavento::Faceton
