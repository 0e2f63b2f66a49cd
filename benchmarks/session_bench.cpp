#include <malloc.h>

#include "coloring/progress/progress_saver.h"
#include "engine/core/workers.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "figure.h"
#include "state/catalogue/image_library.h"
#include "state/runtime_game_config.h"
#include "support/game/easel.h"
#include "support/game/menu_steps.h"

namespace Kavento::Faceton {
namespace {

/// What the process holds on to.
struct Holdings {
  double Megabytes = std::numeric_limits<double>::infinity();
  int Textures = 0;
  int Objects = 0;
};

double HeapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

/// The whole game in a window of 540 x 960, with the shipped pictures.
class Session : public GameTest {
 protected:
  Session() { localSettings->AdFill = false; }

  void Draw() {
    renderer->DrawFrame();
    renderer->WaitUntilDrawn();
  }

  void ColorHalfOf(const std::string& key) {
    const AssetImage& picture = easel.Open(key, GameEnums::ImageColoringMode::Restart);
    easel.FillAllBut(picture.PolygonCount() / 2);
    easel.Leave();
    WaitForLibrary(*this);
  }

  /// Back in the library from one picture. The least of a few visits, as the driver frees its buffers late at times.
  Holdings HoldingsAfter(const std::string& key) {
    constexpr int kVisits = 4;
    Holdings holdings;
    for (int visit = 0; visit < kVisits; ++visit) {
      ColorHalfOf(key);
      holdings = {std::min(holdings.Megabytes, HeapMegabytes()), Texture::LiveCount(), World::Current().ObjectCount()};
    }
    return holdings;
  }

  /// The main thread's time in drawn frames. The workers' time is not in it, as they finish between the frames.
  double SecondsOfFrames(int count) {
    double seconds = 0;
    for (int frame = 0; frame < count; ++frame) {
      Workers::WaitIdle();
      seconds += FastestSeconds(1, [this] {
        Step();
        Draw();
      });
    }
    return seconds;
  }

  Easel easel{*this};
  Injected<Renderer> renderer;
};

TEST_F(Session, FiftyPicturesLeaveNothingBehind) {
  constexpr int kPictures = 50;
  constexpr int kFramesPerDrawing = 20;
  /// Less than one preview, for the fifty entries in the player's lists and the glyphs that the pictures bring.
  constexpr double kBookkeepingMegabytes = 1;
  BeforeFrame.Subscribe(&*runtime, [this] {
    if (Time::FrameCount() % kFramesPerDrawing == 0) Draw();
  });
  LaunchToLibrary(*this);
  const ImageMap pictures = state->ImageLibrary().NewImagesDict();
  ASSERT_GT(std::ssize(pictures), kPictures);

  const Holdings before = HoldingsAfter(pictures.front().first);
  for (int index = 1; index <= kPictures; ++index) ColorHalfOf(pictures.nth(index)->first);
  const Holdings after = HoldingsAfter(pictures.front().first);

  ReportFigure("fifty_pictures_heap_growth_megabytes", after.Megabytes - before.Megabytes, kBookkeepingMegabytes);
  ReportFigure("fifty_pictures_texture_growth", after.Textures - before.Textures, 0);
  ReportFigure("fifty_pictures_object_growth", after.Objects - before.Objects, 0);
}

/// Each save is set against the ordinary frames just before it, as the load on the machine drifts over the run; the
/// fastest of all saves set against the fastest of all ordinary frames would pair moments of unlike load.
TEST_F(Session, AnAutosaveOfTheLargestPicture) {
  constexpr int kSaves = 30;
  constexpr int kFramesOfASave = 6;
  AssetImage& picture = easel.Open(Pictures::kPeacock);
  ProgressSaver& saver = *picture.Owner().GetComponent<ProgressSaver>();
  int left = picture.PolygonCount() / 2;
  easel.FillAllBut(left);

  std::vector<double> frames;
  std::vector<double> added;
  for (int save = 0; save < kSaves; ++save) {
    player.Wait(1);
    easel.FillAllBut(--left);
    SecondsOfFrames(kFramesOfASave);
    const double without = SecondsOfFrames(kFramesOfASave);
    const double start = FastestSeconds(1, [&] { saver.SaveSoon(); });
    const double capture = SecondsOfFrames(1);
    ASSERT_TRUE(saver.IsMakingScreenshot());
    const double with = start + capture + SecondsOfFrames(kFramesOfASave - 1);
    ASSERT_FALSE(saver.IsMakingScreenshot());
    frames.push_back(without / kFramesOfASave);
    added.push_back(with - without);
  }
  const double frame = Median(frames);
  fmt::print("autosave {:.2f} ms, frame {:.2f} ms\n", Median(added) * 1000, frame * 1000);
  ReportFigure("autosave_in_ordinary_frames", Median(added) / frame, 1.5);
}

}  // namespace
}  // namespace Kavento::Faceton
