#include "coloring/polygons/polygon_layers.h"

#include "coloring/format/picture_file.h"
#include "coloring/polygons/picture_strata.h"
#include "engine/render/batches.h"
#include "engine/render/draw_list.h"
#include "toolkit/theme/theme.h"

namespace Kavento::Faceton {
namespace {

/// More than a fingertip covers in the finest picture.
constexpr int kMaxOverlaps = 64;
/// In pixels. Highlights shrink a little, so that the line art shows between them.
constexpr float kHighlightBleed = -0.4f;

/// The paper under the picture.
class Ground : public Drawable {
 public:
  void Paint(DrawList& list) override { list.AddBox(Rect::FromCenter({0, 0}, Vec2(kPictureSide)), Theme::kCard); }
};

}  // namespace

PolygonLayers::PolygonLayers(GameObject& picture)
    : _origin(picture.Transform().Position()),
      _grayscale(AddStratum<PolygonBatch>(picture, "Grayscale", Stratum::Grayscale)),
      _highlights(AddStratum<PolygonBatch>(picture, "Highlights", Stratum::Highlights)),
      _wrongColors(AddStratum<PolygonBatch>(picture, "WrongColors", Stratum::WrongColors)),
      _digits(AddStratum<NumberBatch>(picture, "Digits", Stratum::Digits)),
      _boldDigits(AddStratum<NumberBatch>(picture, "BoldDigits", Stratum::Digits)),
      _fills(AddStratum<PolygonBatch>(picture, "Fills", Stratum::Fills)) {
  AddStratum<Ground>(picture, "Ground", Stratum::Ground);
  _grayscale.SetMaterial({.Gray = true, .Bleed = 0});
  _highlights.SetMaterial({.Bleed = kHighlightBleed});
  _wrongColors.SetMaterial({.Bleed = 0});
}

int PolygonLayers::Add(const PicturePolygon& shape, Color color, int digit) {
  _grayscale.Add(shape.Vertices, shape.Triangles, color);
  _highlights.Add(shape.Vertices, shape.Triangles, Color::White());
  _wrongColors.Add(shape.Vertices, shape.Triangles, Color::White());
  _digits.Add(digit, shape.DigitCenter, shape.DigitSize, Color::White());
  _boldDigits.Add(digit, shape.DigitCenter, shape.DigitSize, Color::White(), FontWeight::ExtraBold);
  _fills.Add(shape.Vertices, shape.Triangles, color);
  return _hits.Add(shape.Vertices, shape.Triangles);
}

void PolygonLayers::Show(int polygon, const PolygonLook& look) {
  _grayscale.SetVisible(polygon, look.Grayscale);
  _highlights.SetVisible(polygon, look.Highlight);
  _wrongColors.SetVisible(polygon, look.WrongColor);
  _digits.SetVisible(polygon, look.Digit);
  _boldDigits.SetVisible(polygon, look.BoldDigit);
  _fills.SetVisible(polygon, look.Fill);
}

void PolygonLayers::SetWrongColor(int polygon, Color color) { _wrongColors.SetColor(polygon, color); }

void PolygonLayers::Reveal(int polygon, Vec2 center, float radius) {
  _fills.SetReveal(polygon, center - _origin, radius);
}

void PolygonLayers::EndReveal(int polygon) { _fills.EndReveal(polygon); }

void PolygonLayers::SetGrayscaleOpacity(float opacity) {
  _grayscale.SetEnabled(opacity > 0);
  _grayscale.SetTint(Color::White().WithAlpha(opacity));
}

void PolygonLayers::SetHighlightColor(Color color) { _highlights.SetTint(color); }

void PolygonLayers::SetDigitColor(Color color) { _digits.SetTint(color); }

void PolygonLayers::SetBoldDigitColor(Color color) { _boldDigits.SetTint(color); }

std::vector<int> PolygonLayers::Overlap(Vec2 center, float radius) const {
  std::vector<int> polygons(kMaxOverlaps);
  polygons.resize(_hits.OverlapCircle(center - _origin, radius, polygons));
  return polygons;
}

}  // namespace Kavento::Faceton
