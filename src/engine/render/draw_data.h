#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

// What a draw list hands to the graphics device.

namespace Kavento {

class BatchMesh;
class Texture;

/// Each shader does one cheap thing, because a software rasteriser runs all of its branches for every pixel. `Layer`
/// shows a layer's pixels one for one.
enum class Shader { Flat, Shape, Picture, GrayPicture, Polygon, Reveal, Line, Number, Layer };

/// How a whole batch is drawn. Changing it costs nothing, however many entries there are.
struct Material {
  Color Tint = Color::White();  ///< Multiplies the colour of every entry.
  bool Gray = false;            ///< Entries show the brightness of their colour alone.

  /// Polygons only: the pixels that each grows by. Half a pixel closes the seams between neighbours.
  float Bleed = 0.5f;

  /// Lines only: the limits of their width on screen, in pixels.
  float MinWidth = 0;
  float MaxWidth = 1e6f;

  bool operator==(const Material&) const = default;
};

/// A corner of a shape, glyph or picture. Lengths are in pixels.
struct ShapeVertex {
  static constexpr float kFar = 4096;
  static constexpr float kFilled = 1e6f;  ///< A stroke thicker than any box.

  Vec2 Position{0, 0};
  Vec2 Uv{0, 0};
  Vec2 FromCenter{0, 0};
  Vec2 StraightHalfSize{kFar, kFar};  ///< Of the rounded box, without its corners.
  Vec3 Profile{0, kFilled, 1};        ///< The corner radius, the stroke, and the coverage gained per pixel inwards.
  Vec3 Cuts{1, 1, 1};                 ///< The coverage that each of three straight edges leaves.
  Color32 Tint;
};

/// The part of the target that may be drawn on, in pixels.
struct Clip {
  Rect Bounds;
  Rect RoundedBox;
  float Radius = 0;

  bool operator==(const Clip&) const = default;
};

struct DrawData;

/// What a list painted once, kept as pixels of its own that frames show until it changes. The pixels are drawn anew
/// whenever the revision differs from the one that they were drawn at.
struct Layer {
  std::shared_ptr<const DrawData> Content;  ///< In the layer's pixels, which are `Size` from the bottom left.
  IVec2 Size{0, 0};
  uint64_t Revision = 0;

  /// Revisions that no layer has had.
  static uint64_t NextRevision();
};

/// A run of the list's indices, or a mesh with its own.
struct DrawCommand {
  Shader Program = Shader::Shape;
  Clip Area;
  std::shared_ptr<const Texture> Picture;
  std::shared_ptr<const Layer> Pixels;  ///< What `Shader::Layer` shows.
  uint32_t FirstIndex = 0;
  uint32_t IndexCount = 0;

  std::shared_ptr<BatchMesh> Mesh;
  Material MeshMaterial;
  Affine MeshToPixels;
};

struct DrawData {
  std::vector<ShapeVertex> Vertices;
  std::vector<uint32_t> Indices;
  std::vector<DrawCommand> Commands;
};

}  // namespace Kavento
