/*
 * Holds the shared batches that draw the polygons' fills, digits and overlays, and a hit index
 * that finds polygons by position. Add registers a polygon everywhere it always needs an entry and
 * returns the number by which the other calls address it. Show then switches its entries to match
 * a look, creating the rarer ones on demand, while the setters tint a whole batch at once.
 */
#include "coloring/polygons/polygon_layers.h"

#include "coloring/format/picture_file.h"
#include "coloring/polygons/picture_strata.h"
#include "engine/render/batches.h"

namespace Kavento::Faceton {
namespace {

/// A tap weighs at most this many candidates: a tenth of a picture's polygons, and a few in a small picture.
constexpr int kSmallPicture = 30;
constexpr int kSmallPictureOverlaps = 3;
constexpr int kPolygonsPerOverlap = 10;
/// In pixels. Highlights shrink a little, so that the line art shows between them.
constexpr float kHighlightBleed = -0.4f;

std::optional<Color> ColorIf(bool isShown, Color color) { return isShown ? std::optional(color) : std::nullopt; }

/// Without a colour the copy is hidden.
void ShowCopy(PolygonBatch& batch, std::optional<int>& entry, const PicturePolygon& shape, std::optional<Color> color) {
  // The entry is added on the first colour and kept from then on; later calls only recolour, show
  // or hide it. A polygon that never gets a colour costs the batch nothing.
  if (color && !entry) entry = batch.Add(shape.Vertices, shape.Triangles, *color);
  if (color) batch.SetColor(*entry, *color);
  if (entry) batch.SetVisible(*entry, color.has_value());
}

}  // namespace

// The origin is read once, and world points are turned into picture points by subtracting it. The
// picture must therefore not move, turn or change scale afterwards, or reveals and hits would land
// in the wrong place.
PolygonLayers::PolygonLayers(GameObject& picture)
    : _origin(picture.Transform().Position()),
      _grayscale(AddStratum<PolygonBatch>(picture, "Grayscale", Stratum::Grayscale)),
      _highlights(AddStratum<PolygonBatch>(picture, "Highlights", Stratum::Highlights)),
      _wrongColors(AddStratum<PolygonBatch>(picture, "WrongColors", Stratum::WrongColors)),
      _digits(AddStratum<NumberBatch>(picture, "Digits", Stratum::Digits)),
      _boldDigits(AddStratum<NumberBatch>(picture, "BoldDigits", Stratum::Digits)),
      _fills(AddStratum<PolygonBatch>(picture, "Fills", Stratum::Fills)) {
  _grayscale.SetMaterial({.Gray = true, .Bleed = 0});
  _highlights.SetMaterial({.Bleed = kHighlightBleed});
  _wrongColors.SetMaterial({.Bleed = 0});
}

// The polygon list, the digits, the fills and the hit index each gain exactly one entry per call,
// so the same number is valid in all four. Adding to one of them elsewhere, or skipping one here,
// would shift every later polygon.
int PolygonLayers::Add(const PicturePolygon& shape, Color color, int digit) {
  _polygons.push_back({.Shape = &shape, .Digit = digit});
  _digits.Add(digit, shape.DigitCenter, shape.DigitSize, Color::White());
  _fills.Add(shape.Vertices, shape.Triangles, color);
  return _hits.Add(shape.Vertices, shape.Triangles);
}

void PolygonLayers::Show(int polygon, const PolygonLook& look) {
  _digits.SetVisible(polygon, look.Digit);
  _fills.SetVisible(polygon, look.Fill);

  Polygon& entries = _polygons[polygon];
  const PicturePolygon& shape = *entries.Shape;
  // The copy gets the fill's own colour, and the batch's Gray material takes care of the grey.
  ShowCopy(_grayscale, entries.Grayscale, shape, ColorIf(look.Grayscale, _fills.ColorOf(polygon)));
  ShowCopy(_highlights, entries.Highlight, shape, ColorIf(look.Highlight, Color::White()));
  ShowCopy(_wrongColors, entries.WrongColor, shape, look.WrongColor);
  // Bold digits have numbers of their own, given in the order in which polygons first need one, so
  // they must be reached through the stored entry and not the polygon's number.
  if (look.BoldDigit && !entries.BoldDigit) {
    entries.BoldDigit =
        _boldDigits.Add(entries.Digit, shape.DigitCenter, shape.DigitSize, Color::White(), FontWeight::ExtraBold);
  }
  if (entries.BoldDigit) _boldDigits.SetVisible(*entries.BoldDigit, look.BoldDigit);
}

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

// The two rules meet without a jump: 29 polygons allow 3 candidates, 30 also allow 3, and 250
// allow 25.
int PolygonLayers::MaxOverlaps() const {
  const int count = static_cast<int>(_polygons.size());
  return count < kSmallPicture ? kSmallPictureOverlaps : count / kPolygonsPerOverlap;
}

std::vector<int> PolygonLayers::Overlap(Vec2 center, float radius) const {
  // The buffer's size is what caps the search. The index fills it and returns the number found, to
  // which the list is then cut.
  std::vector<int> polygons(MaxOverlaps());
  polygons.resize(_hits.OverlapCircle(center - _origin, radius, polygons));
  return polygons;
}

}  // namespace Kavento::Faceton
