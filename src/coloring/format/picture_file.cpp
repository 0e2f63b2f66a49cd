/*
 * Turns the bytes of a picture file into a PictureFile and back. Reader and Writer mirror each
 * other value by value, with two-byte numbers stored low byte first and lists led by their count,
 * so a change to the order or width of a value in one needs the same change in the other.
 * CheckContent holds the rules that span several values, and runs after reading and before
 * writing. A broken rule leaves through Require as a PictureFormatError.
 */
#include "coloring/format/picture_file.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Kavento::Faceton {
namespace {

constexpr std::string_view kMagic = "FCTN";
constexpr uint8_t kVersion = 1;
constexpr uint8_t kUsePhysics2D = 1, kEditorSkipAnim = 2;
constexpr size_t kMaxCount = 0xFFFF;
// Comes to 20 / 64000 = 0.0003125 world units, kept in double so that little is lost before a
// result is narrowed to float.
constexpr double kStep = double{kPictureSide} / kPictureSteps;
constexpr float kHalfSide = kPictureSide / 2;
constexpr float kOpaque = 255;

void Require(bool condition, const char* otherwise) {
  if (!condition) throw PictureFormatError(std::string("Bad picture: ") + otherwise);
}

// `group` is the number of corners, 3 for a triangle and 2 for a line: 7 triangle indices leave 7
// % 3 = 1 and throw. An empty list passes both tests, which lets line art through without
// triangles.
void CheckIndices(const std::vector<uint16_t>& indices, size_t group, size_t vertexCount) {
  Require(indices.size() % group == 0, "a triangle or a line lacks a corner");
  Require(std::ranges::all_of(indices, [&](size_t index) { return index < vertexCount; }), "an index names no vertex");
}

void CheckContent(const PictureFile& picture) {
  // AssetImage::BuildPalette dereferences the smallest and the largest polygon, and the completion
  // report divides by their count, so both need at least one.
  Require(picture.PolygonCount() > 0, "it has no polygon");
  std::set<std::string_view> keys;
  for (const PictureColor& color : picture.Palette) {
    Require(keys.insert(color.Key).second, "two palette entries share a key");
    for (const PicturePolygon& polygon : color.Polygons) {
      Require(polygon.Vertices.size() >= 3 && !polygon.Triangles.empty(), "a polygon is empty");
      CheckIndices(polygon.Triangles, 3, polygon.Vertices.size());
    }
  }
  for (const PictureShape& shape : picture.Shapes) {
    CheckIndices(shape.Triangles, 3, shape.Vertices.size());
    CheckIndices(shape.Lines, 2, shape.Vertices.size());
  }
}

/// Takes the values of a picture file off the front of its bytes.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : _rest(bytes) {}

  PictureFile Picture() {
    Require(std::ranges::equal(Take(kMagic.size()), kMagic), "it is not a picture file");
    Require(Byte() == kVersion, "its version is unknown");
    const uint8_t flags = Byte();
    // Members in a braced list are initialised from left to right, so their order here is the
    // order of the bytes. The braces in Polygon(), Color() and Shape() rely on this too; arguments
    // of an ordinary function call have no such fixed order.
    PictureFile picture{.UsePhysics2D = (flags & kUsePhysics2D) != 0,
                        .Palette = List(&Reader::Color),
                        .Shapes = List(&Reader::Shape),
                        .EditorSkipAnim = (flags & kEditorSkipAnim) != 0};
    Require(_rest.empty(), "bytes follow its end");
    return picture;
  }

 private:
  std::span<const uint8_t> Take(size_t count) {
    Require(count <= _rest.size(), "it is cut short");
    const auto taken = _rest.first(count);
    _rest = _rest.subspan(count);
    return taken;
  }

  // A list grows with what is really there, so a false count allocates nothing.
  template <class T>
  std::vector<T> List(T (Reader::*item)()) {
    std::vector<T> items;
    for (int left = Word(); left > 0; --left) items.push_back((this->*item)());
    return items;
  }

  uint8_t Byte() { return Take(1)[0]; }

  uint16_t Word() {
    const auto bytes = Take(2);
    return static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
  }

  // Turns a step number into world units from `origin`. From -10, step 0 gives -10, 32000 gives 0
  // and 64000 gives 10; the default origin reads a plain size from 0 to 20.
  float Length(double origin = 0) {
    const int steps = Word();
    Require(steps <= kPictureSteps, "a position lies outside the frame");
    return static_cast<float>(origin + steps * kStep);
  }

  glm::vec2 Position() { return {Length(-kHalfSide), Length(-kHalfSide)}; }

  std::string Text() {
    const auto bytes = Take(Word());
    return {bytes.begin(), bytes.end()};
  }

  PicturePolygon Polygon() { return {List(&Reader::Position), List(&Reader::Word), Position(), Length()}; }
  PictureColor Color() { return {Text(), {Byte(), Byte(), Byte(), Byte()}, Byte() != 0, List(&Reader::Polygon)}; }

  PictureShape Shape() {
    return {Text(), List(&Reader::Position), List(&Reader::Word), List(&Reader::Word), Length(), Byte() / kOpaque};
  }

  std::span<const uint8_t> _rest;
};

/// Appends the values of a picture file to its bytes.
struct Writer {
  void Put(uint8_t byte) { Bytes.push_back(byte); }
  // Lets PutList write a string letter by letter. Without it a char would match the uint8_t and
  // uint16_t overloads equally well, and the call would be ambiguous.
  void Put(char letter) { Put(static_cast<uint8_t>(letter)); }
  void Put(uint16_t word) { Bytes.insert(Bytes.end(), {static_cast<uint8_t>(word), static_cast<uint8_t>(word >> 8)}); }

  // Rounds before it tests the range: 0.001 is 3.2 steps and is stored as 3, and a value less than
  // half a step outside the frame is still accepted.
  void PutLength(double length) {
    const double steps = std::round(length / kStep);
    Require(steps >= 0 && steps <= kPictureSteps, "a position lies outside the frame");
    Put(static_cast<uint16_t>(steps));
  }

  void PutList(const auto& items) {
    Require(items.size() <= kMaxCount, "a list is too long");
    Put(static_cast<uint16_t>(items.size()));
    for (const auto& item : items) Put(item);
  }

  void Put(glm::vec2 position) {
    PutLength(double{position.x} + kHalfSide);
    PutLength(double{position.y} + kHalfSide);
  }

  void Put(const PicturePolygon& polygon) {
    PutList(polygon.Vertices);
    PutList(polygon.Triangles);
    Put(polygon.DigitCenter);
    PutLength(polygon.DigitSize);
  }

  void Put(const PictureColor& color) {
    PutList(color.Key);
    for (const uint8_t channel : color.Rgba) Put(channel);
    Put(static_cast<uint8_t>(color.AutoSelect));
    PutList(color.Polygons);
  }

  void Put(const PictureShape& shape) {
    PutList(shape.Name);
    PutList(shape.Vertices);
    PutList(shape.Triangles);
    PutList(shape.Lines);
    PutLength(shape.LineWidth);
    // An opacity of 0.5 becomes 127.5, is stored as 128 and is read back as about 0.502.
    Put(static_cast<uint8_t>(std::lround(std::clamp(shape.Opacity, 0.f, 1.f) * kOpaque)));
  }

  std::vector<uint8_t> Bytes;
};

}  // namespace

int PictureFile::PolygonCount() const {
  size_t count = 0;
  for (const PictureColor& color : Palette) count += color.Polygons.size();
  return static_cast<int>(count);
}

bool PictureFile::HasAreas() const { return std::ranges::any_of(Shapes, &PictureShape::IsArea); }

PictureFile ReadPictureFile(std::span<const uint8_t> bytes) {
  PictureFile picture = Reader(bytes).Picture();
  CheckContent(picture);
  return picture;
}

std::vector<uint8_t> WritePictureFile(const PictureFile& picture) {
  CheckContent(picture);
  // The magic goes in bare, without the count that PutList would put before it, because Picture()
  // takes it by its fixed length.
  Writer writer{{kMagic.begin(), kMagic.end()}};
  writer.Put(kVersion);
  writer.Put(static_cast<uint8_t>((picture.UsePhysics2D ? kUsePhysics2D : 0) |
                                  (picture.EditorSkipAnim ? kEditorSkipAnim : 0)));
  writer.PutList(picture.Palette);
  writer.PutList(picture.Shapes);
  // Bytes is a member, not a local variable, so a plain return would copy it.
  return std::move(writer.Bytes);
}

}  // namespace Kavento::Faceton
