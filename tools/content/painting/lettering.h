#pragma once

#include <memory>
#include <string_view>

#include "content/painting/canvas.h"

namespace Kavento::Faceton {

/// Writes plain ASCII in the game's typeface. One thread uses it at a time.
class Lettering {
 public:
  /// The weight is "Medium", "ExtraBold" ... Throws when the font is not installed.
  explicit Lettering(std::string_view weight);
  ~Lettering();

  /// The point is the middle of the capitals; with an alignment of 0 their left end, with 1 their right.
  void Write(Canvas& canvas, std::string_view text, Point at, double size, Canvas::Pixel ink, double alignment = 0.5);

 private:
  struct Font;
  std::unique_ptr<Font> _font;
};

}  // namespace Kavento::Faceton
