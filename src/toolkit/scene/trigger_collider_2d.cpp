#include "toolkit/scene/trigger_collider_2d.h"

#include "engine/scene/runtime.h"

namespace Kavento::Faceton {

void TriggerCollider2D::Awake() {
  Runtime::Current().On(FramePhase::FixedStep).Subscribe(this, &TriggerCollider2D::Sense);
}

void TriggerCollider2D::Sense() {
  if (!IsActiveAndEnabled()) return;
  std::vector<Life> before = std::exchange(_inside, {});
  for (const Collider2D* other : _running) {
    if (other != this && other->Transform().WorldRect().Overlaps(Transform().WorldRect()))
      _inside.push_back(other->GetLife());
  }
  for (const Life& other : _inside) (std::erase(before, other) > 0 ? OnTriggerStay : OnTriggerEnter).Raise();
  for (size_t left = before.size(); left > 0; --left) OnTriggerExit.Raise();
}

}  // namespace Kavento::Faceton
