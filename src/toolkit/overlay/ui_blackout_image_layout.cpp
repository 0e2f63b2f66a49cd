#include "engine/ui/builder.h"
#include "toolkit/overlay/ui_blackout_image.h"
#include "toolkit/theme/theme.h"
#include "toolkit/tweens/ui_tweeners.h"

namespace Kavento::Faceton {

UIBlackoutImage& BuildBlackoutImage() {
  const Widget<Canvas> canvas = NewCanvas("Blackout", UIBlackoutImage::kSortingOrder);
  const Widget<Image> dim = AddDimBackdrop(canvas);
  dim->SetAlpha(0);

  UIBlackoutImage& overlay = *canvas.Add<UIBlackoutImage>();
  overlay._rawImage = dim;
  overlay._rawImageTweener =
      dim.Add<UIImageColorTween>(*dim, Theme::kDim, UITweenOptions{.SpeedCurve = Ease::InOutSine});
  overlay._time = Theme::kFadeTime;
  overlay._canvas = canvas;
  overlay._graphicRaycaster = canvas.Part<GraphicRaycaster>();
  return overlay;
}

Widget<Image> AddDimBackdrop(Node canvas) {
  const Widget<Image> dim = AddBox(canvas, "Dim", Theme::kDim);
  dim.Add<WindowSpan>();
  return dim;
}

}  // namespace Kavento::Faceton
