#include "toolkit/scene/scene_components.h"

#include "engine/ui/canvas.h"

namespace Kavento::Faceton {

void OnceOnScene::Awake() {
  if (Instance) return Owner().Destroy();
  Instance = this;
  Owner().KeepAcrossScenes();
}

void CanvasFixOrder::Start() {
  const Handle<Canvas> canvas = Owner().GetComponent<Canvas>();
  canvas->SetSortingOrder(canvas->SortingOrder());
}

}  // namespace Kavento::Faceton
