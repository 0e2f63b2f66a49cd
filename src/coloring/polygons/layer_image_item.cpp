/*
 * Keeps the state of one polygon and passes it on to the coordinator's layers and borders. Changes
 * of stage go through SetStage, while selection, zoom and wrong taps change their own fields; all
 * of them end in Refresh, which works out the whole appearance anew. Two routines spread a fill
 * and a wrong tap's bold number over several frames.
 */
#include "coloring/polygons/layer_image_item.h"

#include "coloring/format/picture_file.h"
#include "coloring/polygons/layer_symbol_item.h"
#include "coloring/polygons/polygon_coordinator.h"
#include "engine/core/clock.h"
#include "engine/render/triangle_mesh.h"

namespace Kavento::Faceton {
namespace {

constexpr float kFirstRevealRadius = 0.25f;
constexpr float kWrongColorAlpha = 0.4f;

/// Between these zoom coefficients, a number shows by the size of its polygon.
constexpr float kZoomShowingAllDigits = 0.05f;
constexpr float kZoomHidingAllDigits = 0.9f;
/// A number fades from where the zoom curve reaches this share of its polygon's size, and is gone when little is left.
constexpr float kDigitFadeStart = 0.65f;
constexpr float kLeastDigitStrength = 0.08f;

// Starts from the first vertex, not from an empty rectangle, which would pull the point (0, 0)
// into the bounds. The outline must therefore have a vertex.
Rect BoundsOf(const PicturePolygon& shape, Vec2 origin) {
  Rect bounds{shape.Vertices.front(), shape.Vertices.front()};
  for (const Vec2& vertex : shape.Vertices) bounds = bounds.Union({vertex, vertex});
  return {bounds.min + origin, bounds.max + origin};
}

// Adds up the triangles without regard to their winding. A right triangle with sides 3 and 4 adds
// 12 to the doubled sum, which is an area of 6.
float CalculateSurfaceArea(const PicturePolygon& shape) {
  const auto corner = [&](size_t i) { return shape.Vertices[shape.Triangles[i]]; };
  double twiceArea = 0;
  for (size_t i = 0; i + 2 < shape.Triangles.size(); i += 3) {
    twiceArea += std::abs(TwiceSignedArea(corner(i), corner(i + 1), corner(i + 2)));
  }
  return static_cast<float>(twiceArea / 2);
}

}  // namespace

// Keeps references to the symbol and the shape, so both must outlive it. Layers().Add comes before
// Refresh, which needs the index.
LayerImageItem::LayerImageItem(PolygonCoordinator& coordinator, LayerSymbolItem& symbol, const PicturePolygon& shape)
    : _coordinator(coordinator),
      _symbol(symbol),
      _shape(shape),
      _index(coordinator.Layers().Add(shape, symbol.Color, symbol.TextureId)),
      _center(shape.DigitCenter + coordinator.Layers().Origin()),
      _bounds(BoundsOf(shape, coordinator.Layers().Origin())),
      _meshSquareSize(CalculateSurfaceArea(shape)) {
  coordinator.Borders().Uncover(shape);
  Refresh();
}

const std::string& LayerImageItem::Key() const { return _symbol.Key; }

void LayerImageItem::SetCanShow(bool canShow) {
  if (std::exchange(_canShow, canShow) != canShow) Refresh();
}

// The circle grows to the longer side of the bounds within the coordinator's time: with side 4,
// 0.5 s and frames of 0.02 s, by 0.16 a frame. With no duration, or a side of at most 0.25, the
// loop is skipped and the polygon fills at once after the delay.
Routine LayerImageItem::HideImageItemCoroutine(Vec2 position, float delay) {
  SetStage(Stage::Waiting);
  co_await Seconds(delay);
  const float duration = _coordinator.HiddingTime();
  const float lastRadius = std::max(GetSize().x, GetSize().y);
  for (float radius = kFirstRevealRadius; duration > 0 && radius < lastRadius;) {
    SetStage(Stage::Revealing);
    _coordinator.Layers().Reveal(_index, position, radius);
    radius += Time::Delta() * lastRadius / duration;
    co_await NextFrame();
  }
  ItemComplete();
}

void LayerImageItem::ItemComplete() { SetStage(Stage::Filled); }

void LayerImageItem::HideForReplay() {
  if (IsComplete()) SetStage(Stage::HiddenForReplay);
}

void LayerImageItem::SetSelected(bool selected) {
  _selected = selected;
  Refresh();
}

void LayerImageItem::SetEnableByZoom() {
  if (WantsDigit() != _showsDigit) Refresh();
}

// The stored tint has the reduced alpha, so the colour must get the same before they are compared.
// With no tint stored they differ, and the tap counts.
bool LayerImageItem::CheckCanWrongClick(Color color) const {
  return !IsComplete() && _wrongColor != color.WithAlpha(kWrongColorAlpha);
}

void LayerImageItem::WrongClickToItem(Color color) {
  _wrongColor = color.WithAlpha(kWrongColorAlpha);
  Refresh();
  if (!_showsWrongDigit) _coordinator.StartRoutine(CoSwitchToWrongDigit());
}

// The tint shows at once, and the number turns bold when a fill from the tap would have grown half way.
Routine LayerImageItem::CoSwitchToWrongDigit() {
  const float duration = _coordinator.HiddingTime();
  const float lastRadius = std::max(GetSize().x, GetSize().y);
  for (float radius = kFirstRevealRadius; duration > 0 && radius < lastRadius;) {
    radius += Time::Delta() * lastRadius / duration;
    // Half of the way from 0.25 to the last radius: 1.875 when that is 4.
    if (radius > (lastRadius - kFirstRevealRadius) / 2) break;
    co_await NextFrame();
  }
  _showsWrongDigit = true;
  Refresh();
}

void LayerImageItem::SetStage(Stage stage) {
  const Stage previous = std::exchange(_stage, stage);
  // Repeating a stage does nothing, which keeps the Cover and Uncover calls in pairs.
  if (previous == stage) return;
  if (previous == Stage::Revealing) _coordinator.Layers().EndReveal(_index);
  if (previous == Stage::Filled) _coordinator.Borders().Uncover(_shape);
  if (stage == Stage::Filled) _coordinator.Borders().Cover(_shape);
  Refresh();
}

bool LayerImageItem::WantsDigit() const {
  // Relies on the order of Stage: Filled and HiddenForReplay show no number, but a polygon that
  // waits or is being revealed still may.
  if (_stage >= Stage::Filled || !_canShow || _coordinator.NeedHideDigits()) return false;
  if (_selected) return true;
  const float zoom = _coordinator.Zoom();
  if (zoom > kZoomHidingAllDigits) return false;
  if (zoom < kZoomShowingAllDigits || _showsWrongDigit) return true;
  // For a size of 0.4 the fade runs from 0.26 to 0.4. At 0.38 it is about 0.86, which leaves 0.14
  // and shows the number; at 0.395 only 0.04 is left and it is hidden.
  const float fade = InverseLerp(kDigitFadeStart * _normalizeSize, _normalizeSize, _coordinator.SmallestSizeShown());
  return 1 - fade > kLeastDigitStrength;
}

// The wrong tint is dropped from view once the polygon counts as filled, but _wrongColor stays, so
// WasWrongClick() still tells of it.
void LayerImageItem::Refresh() {
  const bool isBare = _stage < Stage::Filled;
  const bool isBold = _selected || _showsWrongDigit;
  _showsDigit = WantsDigit();
  _coordinator.Layers().Show(_index, {.Grayscale = isBare && _coordinator.ZoomColor(),
                                      .Highlight = isBare && _selected && _canShow,
                                      .WrongColor = IsComplete() ? std::nullopt : _wrongColor,
                                      .Digit = _showsDigit && !isBold,
                                      .BoldDigit = _showsDigit && isBold,
                                      .Fill = IsFillShown()});
}

}  // namespace Kavento::Faceton
