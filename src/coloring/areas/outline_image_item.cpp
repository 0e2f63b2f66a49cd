/*
 * Marks one area of a picture in two ways, by an outline when it is shown and by a veil when it is
 * hidden. The constructor builds both from the same triangles, which also feed the collider, and
 * `Show` and `Hide` only switch them on and off.
 */
#include "coloring/areas/outline_image_item.h"

#include "coloring/format/picture_file.h"
#include "coloring/polygons/layer_image_item.h"
#include "coloring/polygons/picture_strata.h"
#include "engine/render/batches.h"
#include "toolkit/theme/theme.h"

namespace Kavento::Faceton {
namespace {

constexpr Color kOutlineColor{0.5f, 0.5f, 0.5f, 1};
/// In pixels.
constexpr float kOutlineWidth = 6;
constexpr Color kVeilColor = Theme::kTrack.WithAlpha(0.7f);

}  // namespace

OutlineImageItem::OutlineImageItem(GameObject& picture, const PictureShape& shape)
    : _origin(picture.Transform().Position()),
      _outline(AddStratum<LineBatch>(picture, shape.Name + " outline", Stratum::CurrentArea)),
      _veil(AddStratum<PolygonBatch>(picture, shape.Name, Stratum::HiddenAreas)) {
  _collider.Add(shape.Vertices, shape.Triangles);
  // Equal bounds pin the line to 6 pixels.
  _outline->SetMaterial({.MinWidth = kOutlineWidth, .MaxWidth = kOutlineWidth});
  _outline->AddOutline(shape.Vertices, shape.Triangles, shape.LineWidth, kOutlineColor);
  _veil->SetMaterial({.Bleed = 0});
  _veil->Add(shape.Vertices, shape.Triangles, kVeilColor);
}

bool OutlineImageItem::IsComplete() const {
  // True for an area without parts as well, which therefore gets no veil.
  return std::ranges::all_of(GeneratePartSymbols, &LayerImageItem::IsComplete);
}

void OutlineImageItem::Show() {
  _outline->SetEnabled(true);
  _veil->SetEnabled(false);
}

void OutlineImageItem::Hide() {
  _outline->SetEnabled(false);
  // Completeness is read at this moment only, so a veil already showing stays until the next call
  // of `Show` or `Hide`.
  _veil->SetEnabled(!IsComplete());
}

}  // namespace Kavento::Faceton
