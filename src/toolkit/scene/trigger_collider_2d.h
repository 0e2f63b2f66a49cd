#pragma once

#include "engine/core/event.h"
#include "engine/scene/game_object.h"

namespace Kavento::Faceton {

/// Makes its object's rectangle something that triggers notice.
class Collider2D : public Component {
 protected:
  void OnEnable() override { _running.emplace_back(this); }
  void OnDisable() override { std::erase(_running, this); }

  static inline std::vector<Collider2D*> _running;
};

/// Reports, at every fixed step, each other collider that entered its rectangle, stays in it or left it.
class TriggerCollider2D : public Collider2D {
 public:
  Event<> OnTriggerEnter;
  Event<> OnTriggerStay;
  Event<> OnTriggerExit;

 private:
  void Awake() override;
  void Sense();

  std::vector<Life> _inside;
};

}  // namespace Kavento::Faceton
