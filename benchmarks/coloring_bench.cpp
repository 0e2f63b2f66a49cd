/*
 * Measures the whole game as it colours generated pictures of triangles, and reports the results
 * as figures with limits. The panning test sets its frames against the floor that FloorSeconds
 * finds for the same triangles in the same window. The other tests go through ReportGrowth, which
 * takes one measurement on a small and on a large picture and compares the two, so that their
 * limits are on growth and not on time. Each of those measurements opens the picture afresh, since
 * filling it uses up what is to be measured.
 */
#include <chrono>

#include "coloring/camera/viewer_camera_manager.h"
#include "coloring/fills/picture_fills.h"
#include "coloring/viewer/viewer_manager.h"
#include "drawing_floor.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/mask_atlas.h"
#include "engine/render/renderer.h"
#include "figure.h"
#include "state/runtime_game_config.h"
#include "support/game/easel.h"

namespace Kavento::Faceton {
namespace {

using Mode = GameEnums::ImageColoringMode;

constexpr int kColors = 25;
/// The cells to a side that give about 500, 3,000 and 5,000 polygons.
constexpr int kSmall = 16;
// Two triangles to a cell make 2 x 39 x 39 = 3,042 polygons here, 512 with 16 cells and 5,000 with
// 50.
constexpr int kMedium = 39;
constexpr int kLarge = 50;

double SecondsOf(const std::function<void()>& work) { return FastestSeconds(1, work); }

/// The whole game in a window of 540 x 960, with a picture of triangles.
class Coloring : public GameTest {
 protected:
  Coloring() { localSettings->AdFill = false; }

  void UseGrid(int cells) { easel.AddDownloaded(WritePictureFile(GridPicture(cells, kColors))); }

  /// The triangles of the open picture, in screen pixels.
  std::vector<Vec2> ScreenTriangles() const {
    std::vector<Vec2> points;
    for (const PictureColor& color : easel.Picture().File().Palette) {
      for (const PicturePolygon& polygon : color.Polygons) {
        for (const Vec2& corner : polygon.Vertices) points.push_back(camera->GetCamera().WorldToScreenPoint(corner));
      }
    }
    return points;
  }

  /// The game's own part of drawing a frame.
  void PaintWithoutDrawing() {
    // The camera and the listeners for the overlay fill this list, which is then dropped without a
    // DrawFrame, so that only the painting is timed.
    DrawList list(Display::Size(), atlas);
    camera->GetCamera().Paint(list, Display::Size());
    renderer->OnPaintOverlay.Raise(list);
  }

  /// Reports how much longer something takes with 5,000 polygons than with 500.
  void ReportGrowth(std::string_view name, double limit, const std::function<double()>& measure) {
    const auto fastest = [&](int cells) {
      UseGrid(cells);
      return std::min({measure(), measure(), measure()});
    };
    const double small = fastest(kSmall);
    const double large = fastest(kLarge);
    fmt::print("{}: {:.3f} ms and {:.3f} ms\n", name, small * 1000, large * 1000);
    // From 512 to 5,000 polygons is a factor of 9.8, so a limit of 12 allows a cost that grows in
    // step with the count, while a limit of 2 demands one that hardly depends on it.
    ReportFigure(fmt::format("{}_growth_from_500_to_5000_polygons", name), large / small, limit);
  }

  /// From the frame after the scene is loaded, in which the file is read, to the one that selects the first colour.
  double SecondsToOpen(Mode mode) {
    // The viewer may still be showing an earlier picture, so being in its scene is not enough:
    // this handle has to be empty too before the new scene counts as loaded.
    const Handle<AssetImage> previous = AssetImage::Instance;
    const Object listener;
    double seconds = 0;
    auto frameStart = std::chrono::steady_clock::now();
    bool isLoaded = false;
    bool isShown = false;
    BeforeFrame.Subscribe(&listener, [&] {
      const auto elapsed = std::chrono::steady_clock::now() - frameStart;
      frameStart += elapsed;
      // The exchange hands back what held one call earlier. If call 5 is the first to see the
      // scene loaded, the time between calls 5 and 6 is the first to be added; the last is the one
      // that ends in the call that finds a colour selected.
      const bool wasLoaded = std::exchange(isLoaded, !previous && IsInScene(GameEnums::Scenes::Viewer));
      if (!wasLoaded || isShown) return;
      seconds += std::chrono::duration<double>(elapsed).count();
      isShown = easel.Selected() != nullptr;
    });
    easel.Open(Pictures::kDownloaded, mode);
    return seconds;
  }

  Easel easel{*this};
  MaskAtlas atlas;
  Injected<Renderer> renderer;
  Injected<ViewerCameraManager> camera;
};

TEST_F(Coloring, PanningAndZoomingAHalfFilledPicture) {
  constexpr int kViews = 12;
  // As many as the floor is the fastest of.
  constexpr int kFramesPerView = 60;
  UseGrid(kMedium);
  AssetImage& picture = easel.Open(Pictures::kDownloaded);
  easel.FillAllBut(picture.PolygonCount() / 2);
  easel.Select(easel.ColorNumbered(kColors));
  player.Settle();

  double frames = 0;
  double ownWork = 0;
  double floors = 0;
  int drawCalls = 0;
  for (int view = 0; view < kViews; ++view) {
    std::vector<double> frameTimes;
    std::vector<double> ownTimes;
    for (int frame = 0; frame < kFramesPerView; ++frame) {
      // Runs from 0 to 719/720 over all the views together, while the camera circles outwards
      // through 20 radians, a little over three turns.
      const float progress = static_cast<float>(view * kFramesPerView + frame) / (kViews * kFramesPerView);
      ownTimes.push_back(SecondsOf([&] {
        camera->SetZoomCoef(Lerp(camera->StartZoomCoef(), 0.1f, progress));
        camera->SetPosition(5 * progress * Vec2(std::cos(20 * progress), std::sin(20 * progress)));
        Step();
      }));
      // A frame is the step plus its real drawing. The separate painting joins the own time only
      // after this line, or the frame would pay for it as well.
      frameTimes.push_back(ownTimes.back() + SecondsOf([&] {
                             renderer->DrawFrame();
                             renderer->WaitUntilDrawn();
                           }));
      ownTimes.back() += SecondsOf([&] { PaintWithoutDrawing(); });
      drawCalls = std::max(drawCalls, renderer->Stats().DrawCalls);
    }
    frames += std::ranges::min(frameTimes);
    ownWork += std::ranges::min(ownTimes);
    floors += FloorSeconds(*renderer, ScreenTriangles());
  }
  fmt::print("frame {:.2f} ms, own work {:.3f} ms, floor {:.2f} ms\n", frames * 1000 / kViews, ownWork * 1000 / kViews,
             floors * 1000 / kViews);
  ReportFigure("coloring_frame_in_floors", frames / floors, 4);
  ReportFigure("coloring_own_work_in_floors", ownWork / floors, 0.5);
  ReportFigure("coloring_draw_calls", drawCalls, 24);
}

TEST_F(Coloring, Tap) {
  ReportGrowth("tap", 2, [&] {
    easel.Open(Pictures::kDownloaded, Mode::Restart);
    std::vector<double> times;
    for (const LayerImageItem* polygon : easel.Unfilled(*easel.Selected())) {
      times.push_back(SecondsOf([&] { player.TapAt(easel.PointOf(*polygon)); }));
      player.Wait(0.5);
      if (times.size() == 15) break;
    }
    return Median(times);
  });
}

TEST_F(Coloring, Opening) {
  ReportGrowth("opening", 12, [&] { return SecondsToOpen(Mode::Restart); });
}

TEST_F(Coloring, Restoring) {
  ReportGrowth("restoring", 12, [&] {
    easel.Open(Pictures::kDownloaded, Mode::Restart);
    easel.FillAllBut(10);
    easel.Leave();
    return SecondsToOpen(Mode::Continue);
  });
}

TEST_F(Coloring, AllIn) {
  ReportGrowth("all_in", 12, [&] {
    const AssetImage& picture = easel.Open(Pictures::kDownloaded, Mode::Restart);
    LayerSymbolItem allIn(GameEnums::SymbolItems::AllIn);
    double seconds = SecondsOf([&] { Inject<ViewerManager>().ClickAction(&allIn, nullptr, {0, 0}); });
    // The frame in which the last reveal ends saves the picture, which is the disk's time.
    for (double frame = 0; picture.Fills().IsRevealing(); frame = SecondsOf([&] { Step(); })) seconds += frame;
    // A frame's time is added only when the next check still finds a reveal running. If the
    // reveals end in the third frame, the first two are counted and the third is not.
    return seconds;
  });
}

}  // namespace
}  // namespace Kavento::Faceton
