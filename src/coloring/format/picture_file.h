#pragma once

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Kavento::Faceton {

/// Every picture is a square of this side in world units, centred on its origin, with y pointing up.
inline constexpr float kPictureSide = 20;
/// A file stores each coordinate as one of this many steps along the side, so that shared corners stay shared.
inline constexpr int kPictureSteps = 64000;
/// A vector shape with this word in its name is an area; any other is line art.
inline constexpr std::string_view kAreaShapeMark = "solid";

/// One numbered polygon. Its mesh is its fill, its highlight and its hit shape.
struct PicturePolygon {
  /// The outline, counter-clockwise. Polygons have no holes, and neighbours share their corners exactly.
  std::vector<glm::vec2> Vertices;
  /// Counter-clockwise triples of indices into Vertices.
  std::vector<uint16_t> Triangles;
  /// The middle of the number. It lies well inside, so it is the point by which to tell a polygon's area:
  /// the centre of a triangle's bounds often lies exactly on its edge.
  glm::vec2 DigitCenter{};
  /// The font size (em) at which the palette number fits.
  float DigitSize = 0;

  bool operator==(const PicturePolygon&) const = default;
};

/// One palette entry with its polygons. Its number is its position in the palette plus one.
struct PictureColor {
  std::string Key;
  std::array<uint8_t, 4> Rgba{};
  bool AutoSelect = true;
  std::vector<PicturePolygon> Polygons;

  bool operator==(const PictureColor&) const = default;
};

/// Line art ("facets", then the heavier "contours"), which has only lines; or an area ("solid_1" ...), which has
/// the triangles that it covers and the lines of its outline.
struct PictureShape {
  std::string Name;
  std::vector<glm::vec2> Vertices;
  /// Triples of indices into Vertices.
  std::vector<uint16_t> Triangles;
  /// Pairs of indices into Vertices.
  std::vector<uint16_t> Lines;
  /// In world units, for the picture seen whole.
  float LineWidth = 0;
  /// The share of the line-art colour in these lines, 0 to 1.
  float Opacity = 1;

  bool IsArea() const { return Name.find(kAreaShapeMark) != std::string::npos; }
  bool operator==(const PictureShape&) const = default;
};

/// The content of a picture file (docs/picture-format.md), as plain data. Saved progress names a polygon by its
/// position when the palette is walked in order.
struct PictureFile {
  bool UsePhysics2D = true;
  std::vector<PictureColor> Palette;
  std::vector<PictureShape> Shapes;
  bool EditorSkipAnim = false;

  int PolygonCount() const;
  bool HasAreas() const;
  bool operator==(const PictureFile&) const = default;
};

/// Says why some bytes are not a picture, or why a picture does not fit the format.
struct PictureFormatError : std::runtime_error {
  using runtime_error::runtime_error;
};

/// Trusts nothing: what it returns has a polygon, unique keys and only valid indices. Throws PictureFormatError.
PictureFile ReadPictureFile(std::span<const uint8_t> bytes);
/// Positions and sizes are rounded to the format's steps. Throws PictureFormatError.
std::vector<uint8_t> WritePictureFile(const PictureFile& picture);

}  // namespace Kavento::Faceton
