#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/draw_data.h"

namespace Kavento {

class MaskAtlas;
class TextLayout;
struct AtlasSlot;
struct PlacedGlyph;

/// One colour, or a linear gradient across a rectangle.
struct Brush {
  Brush(Color color = Color::White()) : From(color), To(color) {}  // NOLINT(google-explicit-constructor)
  Brush(Color from, Color to, Vec2 direction = {0, -1}) : From(from), To(to), Direction(direction) {}

  Color From;
  Color To;
  Vec2 Direction{0, -1};  ///< The way from `From` to `To`: downwards unless said otherwise.
};

/// Which corners of a box are rounded.
enum class Corners { All, Top, Bottom };

/// How a partly filled box grows. The round ones start at twelve o'clock.
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

/// The form of a rounded rectangle. Lengths are in the units of the rectangle.
struct BoxShape {
  float Radius = 0;  ///< At most half the shorter side counts, so a huge radius makes a pill or a disc.
  Corners Rounded = Corners::All;
  float Stroke = 0;  ///< Above 0, only a border this thick is drawn, inside the rectangle.
  float FillAmount = 1;
  FillMethod Fill = FillMethod::FromLeft;
  bool Gray = false;  ///< A texture on it shows its brightness alone.
};

/// A soft shadow. `Blur` is the width over which it fades, as in CSS.
struct Shadow {
  Vec2 Offset{0, 0};
  float Blur = 0;
  Color Tint = Color::Clear();
};

struct ColoredPoint {
  Vec2 Position;
  Color Tint;
};

/// Collects what one frame shows, back to front, into few draw calls. Shapes, glyphs and icons share one; a texture, a
/// clip or a mesh batch starts another. Everything is anti-aliased, and what lies outside the clip costs nothing.
/// The renderer makes a list for each frame and lends it to whoever paints.
class DrawList {
 public:
  DrawList(IVec2 targetSize, MaskAtlas& atlas);

  IVec2 TargetSize() const { return _targetSize; }

  /// From the units of what is added next to pixels, counted from the bottom left. May rotate and mirror.
  void SetTransform(const Affine& toPixels);

  /// Multiplies the alpha of what is added next.
  void SetOpacity(float opacity) { _opacity = opacity; }

  /// Confines drawing to the upright bounds of `rect`, within the clips around it. Of rounded clips that nest, the
  /// innermost rounds.
  void PushClip(const Rect& rect, float radius = 0);
  void PopClip();

  /// Whether any of `rect` could show under the current transform and clip.
  bool IsVisible(const Rect& rect) const;

  void AddBox(const Rect& rect, const Brush& brush, const BoxShape& shape = {}, const Shadow& shadow = {});

  /// A ring inside the largest circle of `rect`, drawn clockwise from the top for `amount` of a turn, with round ends.
  void AddRing(const Rect& rect, float thickness, float amount, const Brush& brush);

  /// Stretches the part `uv` of a texture, counted from its bottom left, over a box.
  void AddTexture(const Rect& rect, const std::shared_ptr<const Texture>& texture, Color tint = Color::White(),
                  const BoxShape& shape = {}, const Rect& uv = Rect{{0, 0}, {1, 1}});

  /// Every three points are a triangle. Triangles that share an edge show no seam.
  void AddTriangles(std::span<const ColoredPoint> points);

  /// A Bootstrap icon by name ("gear"), in the largest square of `rect`. An unknown name is logged, once.
  void AddIcon(std::string_view name, const Rect& rect, Color tint);

  /// Text with the bottom-left corner of its box at `origin`. Colour tags keep the alpha of `color`.
  void AddText(const TextLayout& text, Vec2 origin, Color color);

  /// A batch's mesh, which must not change until the list has been drawn.
  void AddMesh(const std::shared_ptr<BatchMesh>& mesh, const Material& material);

  /// A layer's pixels one for one, with their bottom left at the pixel `origin`, whatever the transform and opacity.
  void AddLayer(const std::shared_ptr<const Layer>& layer, IVec2 origin);
  /// A list for the pixels of a layer, which shares this one's atlas and so must be drawn in the same frame.
  DrawList ForLayer(IVec2 targetSize) const { return {targetSize, _atlas}; }

  const DrawData& Data() const { return _data; }

 private:
  struct Box;

  bool IsUpright() const;
  Vec2 SnapToPixel(Vec2 point) const;
  Rect SnapToPixels(const Rect& rect) const;
  Rect Reach(const Box& box) const;
  Rect CoreOf(const Rect& rect, float radius) const;
  bool IsWorthFlatDrawCall(const Rect& core) const;
  Color32 TintOf(Color color) const;
  void AddShape(Box box, const BoxShape& shape);
  void AddShadow(const Rect& rect, float radius, const Shadow& shadow, bool behindSolidBox);
  void AddWhole(const Box& box);
  void AddFrame(const Box& box, const Rect& hole);
  void AddSector(const Box& box, float turns, bool clockwise);
  void AddPatch(const Box& box, const Rect& region, Shader shader);
  void AddTriangle(std::span<const ColoredPoint, 3> corners);
  void AddGlyph(const PlacedGlyph& glyph, Vec2 origin, Color color);
  void AddMask(const AtlasSlot& slot, Vec2 origin, float texelSize, Color tint);
  void AddFan(std::span<const ShapeVertex> vertices, Shader shader, const std::shared_ptr<const Texture>& texture = {},
              const std::shared_ptr<const Layer>& layer = {});

  IVec2 _targetSize;
  MaskAtlas& _atlas;
  Affine _toPixels;
  float _scale = 1;       ///< Pixels to a unit, on average.
  Vec2 _pixelSize{1, 1};  ///< In units, along each axis.
  float _opacity = 1;
  int _flatCores = 0;
  std::vector<Clip> _clips;
  DrawData _data;
};

}  // namespace Kavento
