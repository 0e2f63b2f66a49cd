#include "toolkit/layout/safe_area_e.h"

#include "engine/ui/builder.h"
#include "services/screen/screen.h"

namespace Kavento::Faceton {

void SafeAreaE::Recalculate() {
  if (!Owner().GetComponentInParent<Canvas>()) return;
  RectTransform& area = Transform();
  // Measured without the insets, which an earlier call may have taken off.
  const float fullHeight = area.Size().y - area.SizeDelta().y;
  const float unitsPerPixel = fullHeight / Screen::ScreenHeight();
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
