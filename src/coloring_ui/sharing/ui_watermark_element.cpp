/*
 * Shows the watermark on the finish screen and blends it into captured pictures. Show loads the
 * texture into the preview image, and AddWatermark later reads its pixels from there, so a capture
 * made before Show gets no mark. The static overload does the blending on plain bitmaps.
 */
#include "coloring_ui/sharing/ui_watermark_element.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/ui/builder.h"
#include "shell/config/game_config.h"

namespace Kavento::Faceton {
namespace {

constexpr float kPreviewHeight = 72;

// Twice the ratio of the heights, rounded: 1024 on 1024 gives 2 halvings and a mark 256 high,
// while 100 on 1000 gives 0.2, so none.
int MipLevel(int watermarkHeight, int targetHeight) {
  return static_cast<int>(std::nearbyint(static_cast<float>(watermarkHeight) / static_cast<float>(targetHeight) * 2));
}

Color32 Blend(Color32 target, Color32 mark) {
  const Color over = mark.ToColor();
  // The mark's own alpha is the weight: 0 keeps the target's pixel, 1 replaces it.
  return Color32::From(Lerp(target.ToColor(), over, over.a));
}

}  // namespace

UIWatermarkElement& UIWatermarkElement::Build(GameObject& parent) {
  // Where the shared picture has it, in every language.
  const Widget<RawImage> image =
      AddPicture(parent, "Watermark").Size(kPreviewHeight).Right(0).Bottom(0).NeverMirrored();
  image->RaycastTarget = false;
  UIWatermarkElement& element = *image.Add<UIWatermarkElement>();
  element._watermarkImage = image;
  return element;
}

void UIWatermarkElement::AddWatermark(Bitmap& target, Bitmap watermark) {
  // `watermark` is the function's own copy, so the caller's bitmap keeps its size.
  for (int level = MipLevel(watermark.Height(), target.Height()); level > 0; --level) watermark = watermark.Halved();
  // A mark larger than the target gives a negative corner: at -200 the loop starts at x = 0 and
  // reads the mark from column 200, so its left part is cut off.
  const IVec2 corner = target.Size() - watermark.Size();
  for (int y = std::max(corner.y, 0); y < target.Height(); ++y) {
    for (int x = std::max(corner.x, 0); x < target.Width(); ++x) {
      target.At(x, y) = Blend(target.At(x, y), watermark.At(x - corner.x, y - corner.y));
    }
  }
}

void UIWatermarkElement::Show() {
  if (_watermarkImage->GetTexture()) return;
  Log::Catching([this] { _watermarkImage->SetTexture(_gameConfig->Watermark()); });
  if (const auto& watermark = _watermarkImage->GetTexture()) {
    const Vec2 size = watermark->Size();
    // Fixes the height and keeps the proportions: 400 by 200 is scaled by 72 / 200 = 0.36 to 144
    // by 72.
    Transform().SetSize(size * (kPreviewHeight / size.y));
  }
}

void UIWatermarkElement::AddWatermark(Bitmap& target) const {
  if (const auto& watermark = _watermarkImage->GetTexture()) AddWatermark(target, watermark->GetPixels());
}

}  // namespace Kavento::Faceton
