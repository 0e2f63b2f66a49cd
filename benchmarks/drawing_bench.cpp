/*
 * Draws a grid of coloured facets straight through the renderer, without the game around it, and
 * checks how many draw calls it takes, that an unchanged picture is not drawn again, and how its
 * frame compares with the floor. Both tests build their scene with Show and then change only the
 * camera, the reveals or the visibility of the numbers.
 */
#include "drawing_floor.h"
#include "engine/render/batches.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "figure.h"
#include "support/facet_grid.h"
#include "support/runtime_test.h"

namespace Kavento {
namespace {

constexpr float kPictureSide = 20;

/// A picture that fills the width of a real window of 540 x 960.
class Drawing : public RuntimeTest {
 public:
  /// Every other facet is filled; the rest show their numbers.
  void Show(const FacetGrid& grid) {
    // Half the height of the view: 20 / 2 * 960 / 540 is about 17.8 units, which leaves exactly 10
    // units on either side of the middle for the picture.
    camera.SetOrthographicSize(kPictureSide / 2 * 960 / 540);
    lines.Add(grid.Vertices, grid.Lines, 0.032f, Color::Hex(0xB9BDCB));
    const float numberSize = 0.5f * kPictureSide / std::sqrt(static_cast<float>(grid.Count()));
    for (int i = 0; i < grid.Count(); ++i) {
      numbers.SetVisible(numbers.Add(i % 30 + 1, grid.CenterOf(i), numberSize, Color::Black()), i % 2 == 1);
      fills.SetVisible(fills.Add(grid.CornersOf(i), grid.kOneTriangle, grid.ColorOf(i)), i % 2 == 0);
    }
    Step();
  }

  Renderer renderer{{.Size = IVec2(540, 960)}};
  Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
  // Members are initialised in the order of their declaration, so the picture has to stand before
  // the three batches that are added to it.
  GameObject& picture = GameObject::Create("Picture");
  LineBatch& lines = picture.AddComponent<LineBatch>();
  NumberBatch& numbers = picture.AddComponent<NumberBatch>();
  PolygonBatch& fills = picture.AddComponent<PolygonBatch>();
};

TEST_F(Drawing, FiveThousandPolygons) {
  const FacetGrid grid(50, kPictureSide);
  Show(grid);
  // Steps of ten meet only even facets, which are the ones whose fills Show has made visible.
  for (int i = 0; i < grid.Count(); i += 10) fills.SetReveal(i, grid.CenterOf(i), 0.1f);
  Step();
  ReportFigure("draw_calls_for_5000_polygons", renderer.Stats().DrawCalls, 4);

  const int64_t framesBefore = renderer.Stats().FramesDrawn;
  Step(120);
  ReportFigure("frames_drawn_of_an_unchanged_picture", static_cast<double>(renderer.Stats().FramesDrawn - framesBefore),
               0);
}

TEST_F(Drawing, HalfFilledPictureAgainstTheFloor) {
  const FacetGrid grid(39, kPictureSide);
  Show(grid);
  const float whole = camera.OrthographicSize();
  for (int zoom : {1, 2, 8}) {
    camera.SetOrthographicSize(whole / static_cast<float>(zoom));
    numbers.SetEnabled(zoom > 1);
    // The corners are projected again for each zoom, so that the floor covers the same pixels as
    // the frame it is compared with.
    std::vector<Vec2> points;
    for (int i = 0; i < grid.Count(); ++i) {
      for (Vec2 corner : grid.CornersOf(i)) points.push_back(camera.WorldToScreenPoint(corner));
    }
    const double frame = FastestSeconds(60, [&] {
      renderer.DrawFrame();
      renderer.WaitUntilDrawn();
    });
    const double floor = FloorSeconds(renderer, points);
    fmt::print("zoom {}: frame {:.2f} ms, floor {:.2f} ms\n", zoom, frame * 1000, floor * 1000);
    ReportFigure(fmt::format("floors_for_3000_polygons_at_zoom_{}", zoom), frame / floor, 4);
  }
}

}  // namespace
}  // namespace Kavento
