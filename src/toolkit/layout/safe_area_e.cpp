#include "toolkit/layout/safe_area_e.h"

#include "engine/ui/builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "services/screen/screen.h"

namespace Kavento::Faceton {

void SafeAreaE::Awake() { UISystem::WhenScreenResized(this, &SafeAreaE::Recalculate); }

void SafeAreaE::Recalculate() {
  const Canvas* const canvas = Owner().GetComponentInParent<Canvas>();
  if (!canvas) return;
  RectTransform& area = Transform();
  // The canvas that it fills, as its own rectangle may not be laid out for this screen yet.
  const float unitsPerPixel = canvas->Transform().Size().y / Screen::ScreenHeight();
  const float top = Screen::TopOffset() * unitsPerPixel;
  area.SetOffsets({0, Screen::BottomOffset() * unitsPerPixel}, {0, -top});
  for (RectTransform* rect : _ignoreTopRects) {
    if (rect) rect->SetOffsetMax({0, top});
  }
}

Widget<SafeAreaE> AddSafeArea(Node canvas, std::string name) {
  return AddNode(canvas, std::move(name)).Add<SafeAreaE>();
}

}  // namespace Kavento::Faceton
