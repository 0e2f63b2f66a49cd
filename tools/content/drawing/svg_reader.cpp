/*
 * Reads a restricted form of SVG into a Drawing. SvgReader parses the XML, checks the root and
 * walks the tree with Visit, which passes style and transform down by value and appends a Shape
 * for each drawable element it reaches. Document order thus becomes the order in which shapes
 * cover each other. The walk records the offset of the current element, from which ReadSvgDrawing
 * adds a line number to errors.
 */
#include "content/drawing/svg_reader.h"

#include <fmt/format.h>

#include <charconv>
#include <glm/mat3x3.hpp>
#include <glm/trigonometric.hpp>
#include <pugixml.hpp>

#include "content/drawing/geometry.h"

namespace Kavento::Faceton {
namespace {

constexpr int kMaxNesting = 32;
constexpr int kMaxSides = 360;

using Matrix = glm::dmat3;

// Splits at spaces and commas, though a sign also starts a new number: "10-5" gives 10 and -5.
// "50%" becomes 0.5, empty text gives an empty list, and a unit such as "10px" throws because "px"
// is read as the next number.
std::vector<double> ParseNumbers(std::string_view text) {
  std::vector<double> numbers;
  for (size_t start; (start = text.find_first_not_of(" ,\t\r\n")) != text.npos;) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), number);
    // std::from_chars accepts "inf" and "nan", so those need their own check.
    if (error != std::errc() || !std::isfinite(number)) {
      throw std::runtime_error(fmt::format("\"{:.20}\" is not a number", text.substr(start)));
    }
    text.remove_prefix(end - text.data());
    if (text.starts_with('%')) {
      number /= 100;
      text.remove_prefix(1);
    }
    numbers.push_back(number);
  }
  return numbers;
}

// A missing attribute reads as empty text and so yields the fallback, just as an empty one does.
double Number(pugi::xml_node node, const char* attribute, double otherwise = 0) {
  const std::vector<double> numbers = ParseNumbers(node.attribute(attribute).value());
  return numbers.empty() ? otherwise : numbers.front();
}

// glm takes matrices column by column, so the shift stands in the last three values.
Matrix Translation(double x, double y) { return {1, 0, 0, 0, 1, 0, x, y, 1}; }

Matrix TransformStep(std::string_view name, std::vector<double> values) {
  const size_t given = values.size();
  // Padding with zeros supplies the optional arguments: translate(5) leaves y alone and rotate(30)
  // turns around the origin. `given` remembers the real count, because scale(2) must apply 2 to
  // both axes.
  values.resize(6);
  if (name == "translate") return Translation(values[0], values[1]);
  if (name == "scale") return {values[0], 0, 0, 0, values[given > 1 ? 1 : 0], 0, 0, 0, 1};
  if (name == "matrix") return {values[0], values[1], 0, values[2], values[3], 0, values[4], values[5], 1};
  if (name != "rotate") throw std::runtime_error(fmt::format("the transform \"{}\" is not supported", name));
  const double cos = std::cos(glm::radians(values[0])), sin = std::sin(glm::radians(values[0]));
  // Read from right to left: move the pivot to the origin, turn, move back. rotate(90, 500, 500)
  // takes the top middle (500, 0) to the right middle (1000, 500).
  return Translation(values[1], values[2]) * Matrix(cos, sin, 0, -sin, cos, 0, 0, 0, 1) *
         Translation(-values[1], -values[2]);
}

Matrix ParseTransform(std::string_view text) {
  Matrix matrix(1);
  for (size_t start; (start = text.find_first_not_of(" ,")) != text.npos;) {
    const size_t open = text.find('('), close = text.find(')');
    if (close == text.npos || open > close) throw std::runtime_error("a transform lacks its brackets");
    // Multiplying on the right makes the last step in the text act first: "translate(10,0)
    // scale(2)" takes x = 3 to 6 and then to 16.
    matrix *= TransformStep(text.substr(start, open - start), ParseNumbers(text.substr(open + 1, close - open - 1)));
    text.remove_prefix(close + 1);
  }
  return matrix;
}

std::vector<Point> PolygonOutline(pugi::xml_node node) {
  const std::vector<double> numbers = ParseNumbers(node.attribute("points").value());
  if (numbers.size() < 6 || numbers.size() % 2 != 0)
    throw std::runtime_error("a polygon needs three or more x,y pairs");
  std::vector<Point> outline;
  for (size_t i = 0; i < numbers.size(); i += 2) outline.emplace_back(numbers[i], numbers[i + 1]);
  return outline;
}

std::vector<Point> RectOutline(pugi::xml_node node) {
  const Point min(Number(node, "x"), Number(node, "y"));
  const Point max = min + Point(Number(node, "width"), Number(node, "height"));
  return {min, {max.x, min.y}, max, {min.x, max.y}};
}

std::vector<Point> EllipseOutline(pugi::xml_node node) {
  const Point radii(Number(node, "rx", Number(node, "r")), Number(node, "ry", Number(node, "r")));
  // Larger ellipses get more sides, always an even number from 6 to 20. A circle of radius 48
  // gives sqrt(96 / 6) = 4 and so 8 sides.
  const double usualSides = std::clamp(2 * std::round(std::sqrt(std::abs(radii.x + radii.y) / 6)), 6.0, 20.0);
  const double sides = Number(node, "data-sides", usualSides);
  if (sides < 3 || sides > kMaxSides) throw std::runtime_error("data-sides is out of range");
  return Ellipse({Number(node, "cx"), Number(node, "cy")}, radii, static_cast<int>(sides));
}

std::vector<Point> OutlineOf(pugi::xml_node node) {
  const std::string_view name = node.name();
  if (name == "polygon") return PolygonOutline(node);
  if (name == "rect") return RectOutline(node);
  if (name == "circle" || name == "ellipse") return EllipseOutline(node);
  throw std::runtime_error(fmt::format("<{}> is not supported", name));
}

// Positions are fractions of the shape's box, and the defaults run a linear gradient from left to
// right. For a radial one, To lies one radius to the right of From, so their distance carries the
// radius.
Paint GradientOf(pugi::xml_node node) {
  Paint paint{.Radial = std::string_view(node.name()) == "radialGradient"};
  if (paint.Radial) {
    paint.From = {Number(node, "cx", 0.5), Number(node, "cy", 0.5)};
    paint.To = paint.From + Point(Number(node, "r", 0.5), 0);
  } else {
    paint.From = {Number(node, "x1"), Number(node, "y1")};
    paint.To = {Number(node, "x2", 1), Number(node, "y2")};
  }
  for (const pugi::xml_node stop : node.children("stop")) {
    paint.Stops.push_back({Number(stop, "offset"), ParseRgb(stop.attribute("stop-color").value())});
  }
  return paint;
}

/// Carries a gradient, which is given in the box of the untransformed outline, along with its shape.
void Transform(Shape& shape, const Matrix& matrix) {
  const auto apply = [&](Point point) { return Point(matrix * glm::dvec3(point, 1)); };
  // The old box must be taken before the outline is overwritten, since the gradient's ends are
  // still fractions of it. Under scale(-1, 1) an end at x = 0 becomes 1, so the gradient is
  // mirrored with the shape.
  const Box before = BoundsOf(shape.Outline);
  std::ranges::transform(shape.Outline, shape.Outline.begin(), apply);
  const Box after = BoundsOf(shape.Outline);
  for (Point* end : {&shape.Fill.From, &shape.Fill.To}) {
    *end = (apply(glm::mix(before.Min, before.Max, *end)) - after.Min) / glm::max(after.Max - after.Min, 1e-9);
  }
}

/// Walks one document, handing styles and transforms down to the shapes.
class SvgReader {
 public:
  // Keeps a view of the text, which must outlive the reader.
  explicit SvgReader(std::string_view text) : _text(text) {}

  Drawing Read() {
    const pugi::xml_parse_result parsed = _document.load_buffer(_text.data(), _text.size());
    // Stored before the check so that Line can point at a syntax error.
    _offset = parsed.offset;
    if (!parsed) throw std::runtime_error(parsed.description());
    const pugi::xml_node root = _document.child("svg");
    if (ParseNumbers(root.attribute("viewBox").value()) != std::vector{0.0, 0.0, kDrawingSide, kDrawingSide}) {
      throw std::runtime_error("the root must be <svg viewBox=\"0 0 1000 1000\">");
    }
    _drawing.Detail = Number(root, "data-detail", _drawing.Detail);
    _drawing.Colors = root.attribute("data-colors").as_int(_drawing.Colors);
    Visit(root, {}, Matrix(1), 0);
    // Moves the result out, so a reader serves for one call.
    return std::move(_drawing);
  }

  long Line() const { return 1 + std::ranges::count(_text.substr(0, _offset), '\n'); }

 private:
  pugi::xml_node Find(std::string_view id) const {
    const pugi::xml_node found =
        _document.find_node([&](pugi::xml_node node) { return node.attribute("id").value() == id; });
    // An empty id would match the first node without an id, so it is refused even when something
    // was found.
    if (id.empty() || !found) throw std::runtime_error(fmt::format("nothing has the id \"{}\"", id));
    return found;
  }

  Paint PaintOf(std::string_view fill) const {
    constexpr std::string_view kLink = "url(#";
    if (!fill.starts_with(kLink)) return {.Stops = {{0, ParseRgb(fill)}}};
    // Cuts off the prefix and the closing bracket: "url(#sky)" has 9 characters, and 9 - 5 - 1 = 3
    // leaves "sky".
    return GradientOf(Find(fill.substr(kLink.size(), fill.size() - kLink.size() - 1)));
  }

  // `style` and `matrix` are copies, so what one element sets reaches its descendants but not its
  // siblings. Attributes that are absent keep the inherited value.
  void Visit(pugi::xml_node node, Shape style, Matrix matrix, int depth) {
    const std::string_view name = node.name();
    // Content of defs is drawn only when a use element leads to it, as Find searches the whole
    // document and Visit then starts at the target itself.
    if (node.type() != pugi::node_element || name == "defs" || name == "title" || name.ends_with("Gradient")) return;
    _offset = node.offset_debug();
    // A use element that points to one of its own ancestors would recurse without end; following a
    // link adds to the depth too, so this stops it.
    if (depth > kMaxNesting) throw std::runtime_error("groups are nested too deeply, or one uses itself");

    if (const pugi::xml_attribute fill = node.attribute("fill")) style.Fill = PaintOf(fill.value());
    style.Spacing = Number(node, "data-spacing", style.Spacing);
    style.Sparkle = Number(node, "data-sparkle", style.Sparkle);
    style.Area = node.attribute("data-area").as_int(style.Area);
    matrix *= ParseTransform(node.attribute("transform").value());

    if (name == "svg" || name == "g") {
      for (const pugi::xml_node child : node.children()) Visit(child, style, matrix, depth + 1);
    } else if (name == "use") {
      const std::string_view link = node.attribute("href").value();
      const Matrix shift = Translation(Number(node, "x"), Number(node, "y"));
      // The x and y shift acts before the element's own transform. The target inherits this style,
      // but its own attributes take precedence.
      Visit(Find(link.substr(link.find('#') + 1)), style, matrix * shift, depth + 1);
    } else {
      style.Outline = OutlineOf(node);
      // There is no default fill: it must come from the shape, a group or a use element. A
      // gradient without stops ends up here as well.
      if (style.Fill.Stops.empty()) throw std::runtime_error("the shape has no fill");
      // Works on this shape's copy of the paint, so a gradient set on a group spans each shape's
      // own box rather than the whole group.
      Transform(style, matrix);
      _drawing.Shapes.push_back(std::move(style));
    }
  }

  std::string_view _text;
  pugi::xml_document _document;
  Drawing _drawing;
  ptrdiff_t _offset = 0;
};

}  // namespace

Drawing ReadSvgDrawing(std::string_view svg) {
  // Declared outside the try block so that the handler can still ask it for the line.
  SvgReader reader(svg);
  try {
    return reader.Read();
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("line {}: {}", reader.Line(), error.what()));
  }
}

Rgb ParseRgb(std::string_view text) {
  Rgb color = 0;
  const char* const end = text.data() + text.size();
  // Comparing the end pointer rejects text that is only partly hexadecimal, such as "#12345G". Six
  // digits fit into 32 bits, so the value cannot overflow.
  if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, color, 16).ptr != end) {
    throw std::runtime_error(fmt::format("\"{}\" is not a colour of the form #RRGGBB", text));
  }
  return color;
}

}  // namespace Kavento::Faceton
