/*
 * Adapts a rectangle's height or a pattern's UV range when the device is a tablet.
 */
#include "toolkit/layout/tablet_fitters.h"

#include "services/screen/display_info.h"
#include "toolkit/helpers/transform_extensions.h"

namespace Kavento::Faceton {

void UIResizeForTablet::Awake() {
  if (DisplayInfo::IsTablet()) TransformExtensions::SetHeightDelta(*_rectTransform, _sizeY);
  // Runs on other devices too, as the work is over either way.
  Destroy();
}

void FixRawImagePatternForTable::Start() {
  if (!DisplayInfo::IsTablet()) return;
  const Rect shown = _rawImage->UvRect();
  // The minimum corner stays: a UV size of 2 with factor 1.5 becomes 3.
  _rawImage->SetUvRect({shown.min, shown.min + shown.Size() * _scaleFactor});
}

}  // namespace Kavento::Faceton
