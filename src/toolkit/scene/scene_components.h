#pragma once

#include "engine/core/color.h"
#include "engine/scene/game_object.h"

namespace Kavento {
class Camera;
class EventSystem;
}  // namespace Kavento

namespace Kavento::Faceton {

/// Lets its object survive scene loads.
class DontDestroyObject : public Component {
  void Awake() override { Owner().KeepAcrossScenes(); }
};

/// The first one survives scene loads, and every later one destroys its own object.
class OnceOnScene : public Component {
 public:
  static inline Handle<OnceOnScene> Instance;

  static Camera* UiCamera() { return Instance->_camera; }
  static Kavento::EventSystem* EventSystem() { return Instance->_eventSystem; }

  explicit OnceOnScene(Handle<Camera> camera = {}) : _camera(std::move(camera)) {}

 private:
  void Awake() override;

  Handle<Camera> _camera;
  Injected<Kavento::EventSystem> _eventSystem;
};

/// Sets its canvas's sorting order once more when it starts, which takes a nested canvas out of the tree's order.
class CanvasFixOrder : public Component {
  void Start() override;
};

/// The settings of a fan of rays.
struct EffectRay : Component {
  std::function<GameObject&(GameObject& root)> ItemRay;
  Handle<GameObject> Root;
  int CountItems = 0;
  float Angle = 0;
  std::vector<Handle<GameObject>> Items;
};

struct ColorType {
  Kavento::Color Color;
};

}  // namespace Kavento::Faceton
