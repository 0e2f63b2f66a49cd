#include "engine/render/window.h"

#include <SDL2/SDL.h>

#include "engine/render/batches.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "support/environment_change.h"
#include "support/real/real_time.h"
#include "support/real/virtual_desktop.h"
#include "support/runtime_test.h"
#include "support/screens.h"

namespace Kavento {
namespace {

constexpr char kTitle[] = "Window test";
constexpr IVec2 kSize{200, 360};
constexpr std::array<uint16_t, 6> kQuad{0, 1, 2, 0, 2, 3};
/// A capture blends the edges of its polygons in a target of its own, which rounds a channel apart by one at most.
constexpr int kCaptureRounding = 1;

/// The largest difference of a channel between two pictures of the same size.
int LargestDifference(const Bitmap& one, const Bitmap& other) {
  EXPECT_EQ(one.Size(), other.Size());
  if (one.Size() != other.Size()) return UINT8_MAX;
  int largest = 0;
  for (size_t i = 0; i < one.Pixels().size(); ++i) {
    const Color32 a = one.Pixels()[i];
    const Color32 b = other.Pixels()[i];
    largest = std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
  }
  return largest;
}

/// A renderer with a window of its own on a virtual desktop, whose events are read before each frame.
class RealWindowTest : public RuntimeTest {
 public:
  RealWindowTest() {
    environment.Set("SDL_VIDEODRIVER", "x11");
    BeforeFrame.Subscribe(&listener, [] { SDL_PumpEvents(); });
  }
  /// The video system outlives its windows: it moves to the driver of the other tests while this desktop still runs.
  ~RealWindowTest() override {
    environment.Set("SDL_VIDEODRIVER", "offscreen");
    Window({.Headless = true}).Open();
  }

  /// Runs frames until the window shows.
  uint32_t AwaitWindow() {
    std::optional<uint32_t> id;
    Await("the window", [&] {
      Step();
      return (id = DesktopWindow::FindTopLevel(kTitle)).has_value();
    });
    return *id;
  }

  VirtualDesktop desktop;
  EnvironmentChange environment;
  Object listener;
};

TEST_F(RealWindowTest, MapsWithItsFirstFrameAndDrawsAgainOnlyForLaterExposures) {
  Renderer renderer({.Title = kTitle, .Size = kSize});
  GameObject& scene = GameObject::Create("Scene");
  Camera& camera = scene.AddComponent<Camera>();
  camera.SetOrthographicSize(18);
  camera.SetBackground(Color(0.2f, 0.4f, 0.9f, 1));
  PolygonBatch& squares = scene.AddComponent<PolygonBatch>();
  for (int i = 0; i < 6; ++i) {
    const Vec2 corner(-8 + 2.5f * i, -12 + 4.f * i);
    const std::array<Vec2, 4> corners{corner, corner + Vec2(4, 0), corner + Vec2(4, 3), corner + Vec2(0, 3)};
    squares.Add(corners, kQuad, Color(0.15f * i, 1 - 0.13f * i, 0.5f, 1));
  }
  scene.Wake();
  EXPECT_FALSE(DesktopWindow::FindTopLevel(kTitle)) << "it shows with a frame";

  const DesktopWindow window(AwaitWindow());
  Step(10);
  EXPECT_EQ(renderer.Stats().FramesDrawn, 1) << "the window's own mapping needs no frame of its own";
  Bitmap drawn = renderer.Screenshot();
  for (Color32& pixel : drawn.Pixels()) pixel.a = UINT8_MAX;
  const Bitmap shown = window.Screenshot();
  SaveScreen("real-window-first-frame", shown);
  EXPECT_LE(LargestDifference(shown, drawn), kCaptureRounding) << "see build/screens/real-window-first-frame.png";

  const int64_t framesBefore = renderer.Stats().FramesDrawn;
  window.Minimize();
  window.Restore();
  Await("a frame for the exposure", [&] {
    Step();
    return renderer.Stats().FramesDrawn > framesBefore;
  });
  EXPECT_LE(LargestDifference(window.Screenshot(), drawn), kCaptureRounding);
}

}  // namespace
}  // namespace Kavento
