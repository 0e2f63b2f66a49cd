/*
 * Turns boxes, pictures, icons, text, triangles, meshes and layers into vertices in target pixels
 * and the commands that draw them. Boxes and pictures go through AddShape, which chooses how they
 * are filled, to AddPatch, which works out what the shader interpolates. Glyphs and icons go
 * through AddMask. These, triangles and layers end in AddFan, which extends the last command where
 * it can. Transform, opacity and the top of the clip stack take effect as each thing is added, so
 * they must be set beforehand, and commands keep the order of the calls.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/render/batch_mesh.h"
#include "engine/render/mask_atlas.h"
#include "engine/render/triangle_mesh.h"
#include "engine/text/text_layout.h"

namespace Kavento {
namespace {

/// The share of the target from which the inside of a box is worth a draw call with the flat shader.
constexpr float kFlatCoreShare = 0.12f;

/// The first few such calls of a frame are cheap enough to spend on smaller boxes.
constexpr int kEagerFlatCores = 3;
constexpr float kEagerFlatCoreShare = 0.05f;

/// Glyphs are rasterised at sizes and horizontal positions this fine, in steps to a pixel.
constexpr float kGlyphSteps = 4;

/// Larger glyphs and icons, in pixels, are magnified from this size.
constexpr float kLargestMask = 320;

/// Icons above this many pixels are rasterised in coarser steps, so that growing one does not flood the atlas.
constexpr float kLargestExactIcon = 128;
constexpr float kLargeIconStep = 32;

/// A straight edge beyond which a box is not drawn.
struct Cut {
  Vec2 Point;
  // A unit vector towards the side that is kept.
  Vec2 Inward;
};

float ShorterSide(const Rect& rect) { return std::min(rect.Width(), rect.Height()); }

Rect Normalized(const Rect& rect) { return Rect::Between(rect.min, rect.max); }

Rect SquareIn(const Rect& rect) { return Rect::FromCenter(rect.Center(), Vec2(ShorterSide(Normalized(rect)))); }

// In order around the rectangle, so that a fan from the first corner fills it with two triangles.
std::array<Vec2, 4> CornersOf(const Rect& rect) {
  return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

// 0 turns point up and 0.25 to the right, with y up.
Vec2 ClockHand(float turns) { return {std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi)}; }

Color ColorAt(const Brush& brush, const Rect& rect, Vec2 point) {
  // The rectangle's extent along the brush, so that the gradient runs its full course inside: with
  // the direction (1, 0) and a width of 100, the left edge gets 0.5 - 50 / 100 = 0 and the right
  // edge 1.
  const float length = glm::dot(glm::abs(brush.Direction), rect.Size());
  if (brush.From == brush.To || !(length > 0)) return brush.From;
  // Patches reach past the rectangle, and a clamped colour at their corners would bend the
  // gradient inside it.
  return LerpUnclamped(brush.From, brush.To, 0.5f + glm::dot(point - rect.Center(), brush.Direction) / length);
}

Cut LinearCut(const Rect& rect, FillMethod method, float amount) {
  // Only the coordinate along the cut's direction counts. Filling 0.3 of a width of 100 from the
  // right puts the edge at 70 and keeps what lies right of it.
  const Vec2 filled = rect.Size() * amount;
  switch (method) {
    case FillMethod::FromRight:
      return {rect.max - filled, {1, 0}};
    case FillMethod::FromBottom:
      return {rect.min + filled, {0, -1}};
    case FillMethod::FromTop:
      return {rect.max - filled, {0, 1}};
    default:
      return {rect.min + filled, {-1, 0}};
  }
}

}  // namespace

/// Everything that decides the pixels of a rounded rectangle, in the units of the current transform.
struct DrawList::Box {
  Rect Bounds;  ///< What the brush and the picture are stretched over.
  Brush Paint;
  // Its default reads Bounds, which must therefore be declared first. Moving Bounds later does not
  // move it.
  Rect Frame = Bounds;  ///< What is rounded; it reaches beyond a side whose corners are square.
  float Radius = 0;
  float Stroke = 0;
  float Blur = 0;
  std::optional<Cut> SquareSide;
  std::optional<Cut> FillEdge;
  std::shared_ptr<const Texture> Picture;
  Rect Uv;
  bool Gray = false;

  Shader Program() const { return !Picture ? Shader::Shape : Gray ? Shader::GrayPicture : Shader::Picture; }
};

// The first clip is the whole target and stays at the bottom of the stack.
DrawList::DrawList(IVec2 targetSize, MaskAtlas& atlas)
    : _targetSize(targetSize), _atlas(atlas), _clips{{.Bounds = {{0, 0}, targetSize}}} {}

void DrawList::SetTransform(const Affine& toPixels) {
  _toPixels = toPixels;
  // The root of the area's growth, one factor for radii, strokes and blurs: axes 2 and 8 long at a
  // right angle give 4.
  _scale = std::sqrt(std::abs(TwiceSignedArea({0, 0}, toPixels.x, toPixels.y)));
  // How much one pixel covers in the transform's units, along each axis. The same axes give 1/2
  // and 1/8.
  _pixelSize = 1.f / Vec2(glm::length(toPixels.x), glm::length(toPixels.y));
}

void DrawList::PushClip(const Rect& rect, float radius) {
  const Rect pixels = _toPixels.Apply(Normalized(rect));
  // A copy of the outer clip, so a plain rectangle inside a rounded one keeps the rounded box. A
  // rounded one replaces that box, and the outer then acts through its bounds alone.
  Clip clip = _clips.back();
  if (radius > 0) {
    // Bounds grow outwards to whole pixels, as the partly covered ones belong to the rounded edge:
    // 10.6 to 20.4 becomes 10 to 21, where a plain clip becomes 11 to 20.
    clip.Bounds = clip.Bounds.Intersection({glm::floor(pixels.min), glm::ceil(pixels.max)});
    clip.RoundedBox = pixels;
    clip.Radius = std::min(radius * _scale, ShorterSide(pixels) / 2);
  } else {
    clip.Bounds = clip.Bounds.Intersection({glm::round(pixels.min), glm::round(pixels.max)});
  }
  _clips.push_back(clip);
}

void DrawList::PopClip() {
  // Other methods read the top clip without a check, so the last one must stay.
  if (_clips.size() > 1) _clips.pop_back();
}

bool DrawList::IsVisible(const Rect& rect) const {
  // The extra pixel counts the soft edge that a shape draws outside its bounds. A transform that
  // flattens everything has scale 0 and shows nothing.
  return _scale > 0 && _toPixels.Apply(rect).Expanded(Vec2(1)).Overlaps(_clips.back().Bounds);
}

void DrawList::AddBox(const Rect& rect, const Brush& brush, const BoxShape& shape, const Shadow& shadow) {
  // Both ends of the gradient must be opaque after the list's opacity, or the shadow would show
  // through the box.
  const bool solid = std::min(brush.From.a, brush.To.a) * _opacity >= 1 && shape.Stroke <= 0 && shape.FillAmount >= 1;
  AddShadow(Normalized(rect), shape.Radius, shadow, solid);
  AddShape({.Bounds = Normalized(rect), .Paint = brush}, shape);
}

void DrawList::AddTexture(const Rect& rect, const std::shared_ptr<const Texture>& texture, Color tint,
                          const BoxShape& shape, const Rect& uv) {
  if (texture) AddShape({.Bounds = Normalized(rect), .Paint = tint, .Picture = texture, .Uv = uv}, shape);
}

void DrawList::AddShadow(const Rect& rect, float radius, const Shadow& shadow, bool behindSolidBox) {
  if (rect.IsEmpty() || shadow.Tint.a * _opacity <= 0) return;
  Box box{.Bounds = {rect.min + shadow.Offset, rect.max + shadow.Offset}, .Paint = shadow.Tint, .Blur = shadow.Blur};
  // Blur rounds the corners further: a radius of 6 with a blur of 8 gives 10.
  box.Radius = std::min(std::hypot(radius, shadow.Blur), ShorterSide(rect) / 2);
  // What the solid box covers wholly needs no shadow. The cut with the shadow's reach keeps the
  // hole inside the outer rectangle, as AddFrame needs.
  const Rect hidden = CoreOf(rect, std::min(radius, ShorterSide(rect) / 2)).Intersection(Reach(box));
  behindSolidBox && !hidden.IsEmpty() ? AddFrame(box, hidden) : AddWhole(box);
}

void DrawList::AddRing(const Rect& rect, float thickness, float amount, const Brush& brush) {
  if (!(amount > 0 && thickness > 0)) return;
  const Rect square = SquareIn(rect);
  const float radius = square.Width() / 2;
  AddBox(square, brush, {.Radius = radius, .Stroke = thickness, .FillAmount = amount, .Fill = FillMethod::Clockwise});
  // A closed ring has no ends to round off.
  if (amount >= 1) return;
  for (float turns : {0.f, amount}) {
    // The stroke lies inside the radius, so its middle is half a thickness in: a ring 100 wide and
    // 10 thick has its caps centred 45 from the middle. Each cap takes the ring's gradient at that
    // point.
    const Vec2 end = square.Center() + ClockHand(turns) * (radius - thickness / 2);
    AddBox(Rect::FromCenter(end, Vec2(thickness)), ColorAt(brush, square, end), {.Radius = thickness});
  }
}

void DrawList::AddShape(Box box, const BoxShape& shape) {
  const bool transparent = std::max(box.Paint.From.a, box.Paint.To.a) * _opacity <= 0;
  // The negated comparison also turns away a fill amount that is not a number.
  if (transparent || !(shape.FillAmount > 0) || box.Bounds.IsEmpty() || !IsVisible(box.Bounds)) return;
  // Both must move together, since Frame was copied from the unsnapped bounds.
  if (shape.Radius <= 0) box.Frame = box.Bounds = SnapToPixels(box.Bounds);
  box.Stroke = shape.Stroke;
  box.Gray = shape.Gray;

  const float height = box.Bounds.Height();
  if (shape.Rounded == Corners::Top) {
    // Doubling the frame downwards puts its lower corners out of sight, and the cut then ends the
    // box at its real bottom.
    box.Frame.min.y -= height;
    box.SquareSide = {box.Bounds.min, {0, 1}};
  } else if (shape.Rounded == Corners::Bottom) {
    box.Frame.max.y += height;
    box.SquareSide = {box.Bounds.max, {0, -1}};
  }
  // Measured on the frame, so a box rounded on one side may have a radius as large as its height:
  // 100 by 20 allows 20, not 10.
  box.Radius = std::clamp(shape.Radius, 0.f, ShorterSide(box.Frame) / 2);

  if (shape.FillAmount >= 1) {
    AddWhole(box);
  } else if (shape.Fill == FillMethod::Clockwise || shape.Fill == FillMethod::CounterClockwise) {
    AddSector(box, shape.FillAmount, shape.Fill == FillMethod::Clockwise);
  } else {
    box.FillEdge = LinearCut(box.Bounds, shape.Fill, shape.FillAmount);
    AddPatch(box, Reach(box), box.Program());
  }
}

/// A large box is a frame around a core that needs no shaping: flat when the box is filled, absent when it is stroked.
void DrawList::AddWhole(const Box& box) {
  const Rect core = CoreOf(box.Bounds, box.Radius).Expanded(Vec2(-box.Stroke - box.Blur));
  // A picture needs its own shader in the middle too, so splitting it would gain nothing.
  if (box.Picture || core.IsEmpty()) return AddPatch(box, Reach(box), box.Program());
  if (box.Stroke > 0) return AddFrame(box, core);
  if (!IsWorthFlatDrawCall(core)) return AddPatch(box, Reach(box), Shader::Shape);
  // Coming first, the frame can join a Shape command that is already open. The core then needs a
  // command of its own.
  AddFrame(box, core);
  AddPatch(box, core, Shader::Flat);
  ++_flatCores;
}

// Two strips across the full width and two between them. They share edges without overlapping, so
// translucent paint is not laid twice. The hole must lie within the box's reach.
void DrawList::AddFrame(const Box& box, const Rect& hole) {
  const Rect outer = Reach(box);
  AddPatch(box, {outer.min, {outer.max.x, hole.min.y}}, Shader::Shape);
  AddPatch(box, {{outer.min.x, hole.max.y}, outer.max}, Shader::Shape);
  AddPatch(box, {{outer.min.x, hole.min.y}, {hole.min.x, hole.max.y}}, Shader::Shape);
  AddPatch(box, {{hole.max.x, hole.min.y}, {outer.max.x, hole.max.y}}, Shader::Shape);
}

bool DrawList::IsWorthFlatDrawCall(const Rect& core) const {
  const Rect shown = _toPixels.Apply(core).Intersection(_clips.back().Bounds);
  // Without the limit at 0, a core outside the clip both ways would have two negative sides and a
  // positive share.
  const Vec2 share = glm::max(shown.Size(), 0.f) / Vec2(_targetSize);
  // On a target of 540 by 960, the first three cores need 25,920 visible pixels and later ones
  // 62,208.
  return share.x * share.y >= (_flatCores < kEagerFlatCores ? kEagerFlatCoreShare : kFlatCoreShare);
}

/// One straight cut can only end a sector within a half of the box, so the halves are drawn apart.
void DrawList::AddSector(const Box& box, float turns, bool clockwise) {
  const Vec2 center = box.Bounds.Center();
  // Clockwise, the first half is the right one; counterclockwise, the left one.
  Rect firstHalf = Reach(box);
  Rect secondHalf = firstHalf;
  (clockwise ? firstHalf.min : firstHalf.max).x = center.x;
  (clockwise ? secondHalf.max : secondHalf.min).x = center.x;

  Box partial = box;
  // The cut's inward side is a quarter turn behind the hand. At 0.75 clockwise the hand points
  // left and inward is down, which keeps the lower left quarter; the right half is drawn whole.
  const float backwards = turns - 0.25f;
  partial.FillEdge = {center, ClockHand(clockwise ? backwards : -backwards)};
  if (turns > 0.5f) AddPatch(box, firstHalf, box.Program());
  AddPatch(partial, turns > 0.5f ? secondHalf : firstHalf, box.Program());
}

// The region says only where to draw. Everything else is measured from the whole box, so patches
// of one box continue each other.
void DrawList::AddPatch(const Box& box, const Rect& region, Shader shader) {
  if (!IsVisible(region)) return;
  const float stroke = box.Stroke > 0 ? box.Stroke * _scale : ShapeVertex::kFilled;
  // A blur of 4 pixels gains 0.125 a pixel, from nothing 4 pixels outside the edge to full 4
  // pixels inside. With no blur the division gives infinity and the limit of 1 applies.
  const float sharpness = std::min(1.f, 0.5f / (box.Blur * _scale));
  const auto coverageAfter = [&](const std::optional<Cut>& cut, Vec2 point) {
    // Half on the cut itself, full half a pixel inside and none half a pixel outside. A cut that
    // is absent takes nothing away.
    return cut ? 0.5f + glm::dot(point - cut->Point, cut->Inward) * _scale : 1;
  };
  const auto uvAt = [&](Vec2 point) {
    const Vec2 uv = box.Uv.min + box.Uv.Size() * (point - box.Bounds.min) / box.Bounds.Size();
    // Without a picture, each corner points at the atlas's solid spot, so boxes can share a
    // command with glyphs and icons.
    return box.Picture ? Vec2(uv.x, 1 - uv.y) : MaskAtlas::kSolidUv;
  };

  std::array<ShapeVertex, 4> vertices;
  std::ranges::transform(CornersOf(region), vertices.begin(), [&](Vec2 point) {
    return ShapeVertex{.Position = _toPixels.Apply(point),
                       .Uv = uvAt(point),
                       .FromCenter = (point - box.Frame.Center()) * _scale,
                       .StraightHalfSize = (box.Frame.Size() / 2.f - box.Radius) * _scale,
                       .Profile = {box.Radius * _scale, stroke, sharpness},
                       .Cuts = {coverageAfter(box.SquareSide, point), coverageAfter(box.FillEdge, point), 1},
                       .Tint = TintOf(ColorAt(box.Paint, box.Bounds, point))};
  });
  AddFan(vertices, shader, box.Picture);
}

void DrawList::AddTriangles(std::span<const ColoredPoint> points) {
  // One or two points left over at the end draw nothing.
  for (; points.size() >= 3; points = points.subspan(3)) AddTriangle(points.first<3>());
}

void DrawList::AddTriangle(std::span<const ColoredPoint, 3> corners) {
  constexpr std::array<uint16_t, 3> kIndices{0, 1, 2};
  std::array<Vec2, 3> pixels;
  std::ranges::transform(corners, pixels.begin(),
                         [&](const ColoredPoint& point) { return _toPixels.Apply(point.Position); });
  const std::vector<FeatheredCorner> feathered = Feather(pixels, kIndices);
  if (feathered.empty()) return;

  // Opaque neighbours must overlap to hide their seam, while translucent ones would show the overlap.
  const float alpha = corners[0].Tint.a * _opacity;
  // An opaque triangle grows by a whole pixel, one with alpha 0.5 by 0.625. The first corner's
  // alpha decides for all three.
  const float push = 0.5f + 0.5f * alpha * alpha;
  std::array<ShapeVertex, 3> vertices;
  std::ranges::transform(feathered, vertices.begin(), [&](const FeatheredCorner& corner) {
    return ShapeVertex{.Position = pixels[corner.Vertex] + corner.Push * push,
                       .Uv = MaskAtlas::kSolidUv,
                       .Cuts = corner.Depths + (corner.DepthsPerPush + 1.f) * push,
                       .Tint = TintOf(corners[corner.Vertex].Tint)};
  });
  AddFan(vertices, Shader::Shape);
}

void DrawList::AddIcon(std::string_view name, const Rect& rect, Color tint) {
  const Rect square = SquareIn(rect);
  const float pixels = square.Width() * _scale;
  if (!(pixels >= 1) || !IsVisible(square)) return;
  const bool exact = IsUpright() && pixels <= kLargestExactIcon;
  // 100.4 pixels use a mask of 100, 130 one of 160, and 700 the largest, 320.
  const float side = pixels <= kLargestExactIcon
                         ? std::round(pixels)
                         : std::min(std::ceil(pixels / kLargeIconStep) * kLargeIconStep, kLargestMask);
  const AtlasSlot slot = _atlas.Icon(name, static_cast<int>(side));
  if (exact) {
    // Snapping the corner puts a texel on each pixel; the other branch stretches the mask to fill
    // the square.
    AddMask(slot, SnapToPixel(square.Center() - side / 2 / _scale), 1 / _scale, tint);
  } else {
    AddMask(slot, square.min, square.Width() / side, tint);
  }
}

void DrawList::AddText(const TextLayout& text, Vec2 origin, Color color) {
  // A tint of the text's own replaces the colour but still fades with it: alphas of 0.5 and 0.5
  // give 0.25.
  const auto tinted = [&](std::optional<Color> tint) { return tint ? tint->WithAlpha(tint->a * color.a) : color; };
  for (const Underline& underline : text.Underlines()) {
    AddBox({underline.Box.min + origin, underline.Box.max + origin}, tinted(underline.Tint));
  }
  for (const PlacedGlyph& glyph : text.Glyphs()) AddGlyph(glyph, origin + glyph.Origin, tinted(glyph.Tint));
}

/// Upright text keeps its baseline on the pixel grid and a texel to a pixel, which is what makes it crisp.
void DrawList::AddGlyph(const PlacedGlyph& glyph, Vec2 origin, Color color) {
  // Steps of a quarter pixel let nearby sizes share a mask: 17.3 becomes 17.25.
  const float size = std::min(std::round(glyph.Size * _scale * kGlyphSteps) / kGlyphSteps, kLargestMask);
  // The glyph's own extent is not known yet, so twice its size on every side stands for it.
  if (!(size >= 1) || !IsVisible(Rect{origin, origin}.Expanded(Vec2(2 * glyph.Size)))) return;
  if (!IsUpright() || size == kLargestMask) {
    return AddMask(_atlas.Glyph(*glyph.Face, glyph.Index, size, 0, glyph.Italic), origin, glyph.Size / size, color);
  }
  const Vec2 exact = _toPixels.Apply(origin);
  // Rounding comes before the floor, so the part left for the mask is 0, 0.25, 0.5 or 0.75: 12.4
  // becomes pixel 12 and 0.5, while 12.9 becomes pixel 13 and 0.
  const float x = std::round(exact.x * kGlyphSteps) / kGlyphSteps;
  const Vec2 pixel{std::floor(x), std::round(exact.y)};
  const AtlasSlot slot = _atlas.Glyph(*glyph.Face, glyph.Index, size, x - pixel.x, glyph.Italic);
  // Moves the origin onto the chosen pixel, which works with one scale because the text is upright
  // here.
  AddMask(slot, origin + (pixel - exact) / _scale, 1 / _scale, color);
}

void DrawList::AddMask(const AtlasSlot& slot, Vec2 origin, float texelSize, Color tint) {
  // A slot without width has nothing to show.
  if (slot.Size.x == 0 || tint.a * _opacity <= 0) return;
  std::array<ShapeVertex, 4> vertices;
  // Texels count downwards and the screen upwards, hence the minus. The fields of the box keep
  // their defaults, so they do not cut into the mask.
  std::ranges::transform(CornersOf({{0, 0}, slot.Size}), vertices.begin(), [&](Vec2 texel) {
    return ShapeVertex{.Position = _toPixels.Apply(origin + (Vec2(slot.Bearing) + Vec2(texel.x, -texel.y)) * texelSize),
                       .Uv = (Vec2(slot.Position) + texel) / float{MaskAtlas::kSide},
                       .Tint = TintOf(tint)};
  });
  AddFan(vertices, Shader::Shape);
}

void DrawList::AddMesh(const std::shared_ptr<BatchMesh>& mesh, const Material& material) {
  if (mesh->Count() == 0 || material.Tint.a * _opacity <= 0 || !(_scale > 0) || _clips.back().Bounds.IsEmpty()) return;
  _data.Commands.push_back({.Program = mesh->Program(),
                            .Area = _clips.back(),
                            .Mesh = mesh,
                            .MeshMaterial = material,
                            .MeshToPixels = _toPixels});
  // A mesh brings its own vertices, so the opacity goes into its material instead of their tints.
  _data.Commands.back().MeshMaterial.Tint.a *= _opacity;
}

// The origin is in target pixels: neither the transform nor the opacity applies, but the clip
// does.
void DrawList::AddLayer(const std::shared_ptr<const Layer>& layer, IVec2 origin) {
  std::array<ShapeVertex, 4> vertices;
  std::ranges::transform(CornersOf({{0, 0}, layer->Size}), vertices.begin(),
                         [&](Vec2 texel) { return ShapeVertex{.Position = Vec2(origin) + texel, .Uv = texel}; });
  AddFan(vertices, Shader::Layer, {}, layer);
}

void DrawList::AddFan(std::span<const ShapeVertex> vertices, Shader shader,
                      const std::shared_ptr<const Texture>& texture, const std::shared_ptr<const Layer>& layer) {
  const Clip& clip = _clips.back();
  if (clip.Bounds.IsEmpty()) return;
  const DrawCommand* last = _data.Commands.empty() ? nullptr : &_data.Commands.back();
  // Comparing with just the last command keeps later shapes on top of earlier ones.
  if (!last || last->Program != shader || last->Picture != texture || last->Pixels != layer || last->Area != clip) {
    const auto firstIndex = static_cast<uint32_t>(_data.Indices.size());
    _data.Commands.push_back(
        {.Program = shader, .Area = clip, .Picture = texture, .Pixels = layer, .FirstIndex = firstIndex});
  }
  const auto first = static_cast<uint32_t>(_data.Vertices.size());
  _data.Vertices.insert(_data.Vertices.end(), vertices.begin(), vertices.end());
  // Four corners give the triangles 0 1 2 and 0 2 3, counted from the first new vertex.
  for (uint32_t i = 2; i < vertices.size(); ++i) {
    _data.Indices.insert(_data.Indices.end(), {first, first + i - 1, first + i});
    _data.Commands.back().IndexCount += 3;
  }
}

bool DrawList::IsUpright() const {
  constexpr float kTolerance = 1e-3f;
  // Turning, mirroring and uneven stretching all fail this. The comparison is strict, so a scale
  // of 0 fails as well.
  const float deviation = glm::distance(_toPixels.x, Vec2(_scale, 0)) + glm::distance(_toPixels.y, Vec2(0, _scale));
  return deviation < _scale * kTolerance;
}

Vec2 DrawList::SnapToPixel(Vec2 point) const {
  const Vec2 pixel = _toPixels.Apply(point);
  // Dividing by the one scale is right for an upright transform, which callers check first.
  return point + (glm::floor(pixel + 0.5f) - pixel) / _scale;
}

/// Plain rectangles lie on the pixel grid, so that hairlines are sharp and neighbours leave no gap.
Rect DrawList::SnapToPixels(const Rect& rect) const {
  if (!IsUpright()) return rect;
  const Vec2 min = SnapToPixel(rect.min);
  return {min, glm::max(SnapToPixel(rect.max), min + _pixelSize)};
}

// The extra pixel leaves room for the soft outer half of the edge.
Rect DrawList::Reach(const Box& box) const { return box.Bounds.Expanded(_pixelSize + box.Blur); }

/// The largest rectangle that a rounded box covers wholly.
Rect DrawList::CoreOf(const Rect& rect, float radius) const {
  // A corner's arc comes within 0.29 of its radius of both sides at its middle, so a radius of 10
  // insets by 2.9 and a pixel. A small box may leave nothing, which callers test for.
  return rect.Expanded(-(_pixelSize + radius * (1 - std::sqrt(0.5f))));
}

uint64_t Layer::NextRevision() {
  static std::atomic<uint64_t> last = 0;
  // Counts from 1, so a layer's default revision of 0 is never handed out. The counter is atomic,
  // so threads can share it.
  return ++last;
}

Color32 DrawList::TintOf(Color color) const { return Color32::From(color.WithAlpha(color.a * _opacity)); }

}  // namespace Kavento
