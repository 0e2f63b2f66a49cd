#pragma once

#include "coloring/format/picture_file.h"

namespace Kavento::Faceton {

/// A square cut along its diagonal into two colours, with an empty palette entry, a line and an area.
inline PictureFile SamplePicture() {
  const glm::vec2 a(-10, -10), b(10, -10), c(10, 10), d(-10, 10);
  return {.Palette = {{"red", {255, 0, 0, 255}, true, {{{a, b, c}, {0, 1, 2}, {5, -5}, 0.5f}}},
                      {"unused", {1, 2, 3, 4}, false, {}},
                      {"blue", {0, 0, 255, 255}, true, {{{a, c, d}, {0, 1, 2}, {-5, 5}, 0.25f}}}},
          .Shapes = {{"contours", {a, c}, {}, {0, 1}, 0.125f, 0.4f}, {"solid_1", {a, b, c}, {0, 1, 2}, {0, 1}, 0, 1}}};
}

}  // namespace Kavento::Faceton
