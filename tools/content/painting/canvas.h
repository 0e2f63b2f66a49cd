#pragma once

#include <glm/vec4.hpp>
#include <span>

#include "content/drawing/drawing.h"

namespace Kavento::Faceton {

/// Pixels with soft edges to paint on. The top row comes first; positions are in pixels.
class Canvas {
 public:
  /// sRGB from 0 to 1, multiplied by its alpha.
  using Pixel = glm::vec4;

  static Pixel Ink(Rgb color, float alpha = 1);

  Canvas(int width, int height, Pixel ground = Pixel(0));

  int Width() const { return _width; }
  int Height() const { return _height; }
  std::span<Pixel> Pixels() { return _pixels; }
  Pixel At(int x, int y) const { return _pixels[Index(x, y)]; }
  /// Eight bits a channel, with straight alpha.
  std::vector<uint8_t> ToRgba() const;

  /// Paints over one pixel, which may lie outside.
  void Blend(int x, int y, Pixel ink);
  void Fill(std::span<const Point> outline, Pixel ink);
  /// Adds the ink instead of painting over, so that polygons which tile a clear canvas show no seams.
  void Inlay(std::span<const Point> outline, Pixel ink);
  void Stroke(Point from, Point to, double width, Pixel ink);
  void Paste(const Canvas& other, int left, int top);
  /// Clears everything outside the outline.
  void Crop(std::span<const Point> outline);

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * _width + x; }

  int _width;
  int _height;
  std::vector<Pixel> _pixels;
};

}  // namespace Kavento::Faceton
