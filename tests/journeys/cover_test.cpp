#include <fmt/format.h>

#include "engine/render/renderer.h"
#include "library_ui/main_menu/ui_main_menu.h"
#include "library_ui/tiles/ui_image_item.h"
#include "shell/scenes/ui_splash_screen.h"
#include "support/game/menu_steps.h"
#include "support/screens.h"

namespace Kavento::Faceton {
namespace {

/// What lies over a flat colour by no more than this in any channel is too faint to be seen.
constexpr int kUnseenDifference = 6;
constexpr int kMostFrames = 600;

bool IsFlat(const Bitmap& frame) {
  const Color32 first = frame.Pixels().front();
  const auto near = [](int a, int b) { return std::abs(a - b) <= kUnseenDifference; };
  return std::ranges::all_of(frame.Pixels(), [&](Color32 pixel) {
    return near(pixel.r, first.r) && near(pixel.g, first.g) && near(pixel.b, first.b);
  });
}

bool IsMenuShown() { return UIMainMenu::Instance && UIMainMenu::Instance->IsShown(); }

/// Every frame of a change of scene is drawn and looked at, from the first in which the loading cover shows.
class CoverJourney : public GameTest {
 protected:
  /// Runs frames until `isOver` holds and answers the numbers of those that showed nothing but one colour. The frames
  /// on either side of the cover's going, and the first flat one, are kept in build/screens as NAME-N.png.
  std::vector<int> FlatFramesUntil(const std::string& name, const std::function<bool()>& isOver) {
    std::vector<int> flat;
    Bitmap lastCovered;
    bool hasShown = false;
    for (int frame = 0; !isOver(); ++frame) {
      if (frame == kMostFrames) throw PlayerError(fmt::format("{} does not end", name));
      Step();
      const Bitmap screen = Inject<Renderer>().Screenshot();
      const auto keep = [&](int number, const Bitmap& bitmap) {
        SaveScreen(fmt::format("{}-{}", name, number), bitmap);
      };
      if (Inject<UISplashScreen>().IsVisible()) {
        hasShown = true;
        lastCovered = screen;
      } else if (!lastCovered.Pixels().empty()) {
        keep(frame - 1, std::exchange(lastCovered, {}));
        keep(frame, screen);
      }
      if (hasShown && IsFlat(screen)) {
        if (flat.empty()) keep(frame, screen);
        flat.push_back(frame);
      }
    }
    if (!hasShown) throw PlayerError(fmt::format("{} shows no cover", name));
    player.Screenshot(name + "-end");
    return flat;
  }

  void TapFox() { player.Tap(FindTile(*this, kFoxPicture).Owner()); }
};

TEST_F(CoverJourney, TheSplashGivesWayToTheLibraryWithNothingBlankBetween) {
  Launch();
  EXPECT_THAT(FlatFramesUntil("start", IsMenuShown), testing::IsEmpty());
}

TEST_F(CoverJourney, APictureOpensBehindTheCoverWithNothingBlankBetween) {
  LaunchToLibrary(*this);
  TapFox();
  const auto isOpen = [this] { return IsInScene(GameEnums::Scenes::Viewer) && !Inject<UISplashScreen>().IsVisible(); };
  EXPECT_THAT(FlatFramesUntil("opening", isOpen), testing::IsEmpty());
}

TEST_F(CoverJourney, TurningBackFromAnOpeningPictureGivesWayToTheLibraryWithNothingBlankBetween) {
  LaunchToLibrary(*this);
  TapFox();
  player.Tap("CancelOpening");
  EXPECT_THAT(FlatFramesUntil("turning-back", IsMenuShown), testing::IsEmpty());
}

}  // namespace
}  // namespace Kavento::Faceton
