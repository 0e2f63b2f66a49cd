/*
 * Plays through the library menu as a player would and checks what the screen, the state and the
 * launched links show afterwards. Each test sets remote values, window and connection first, then
 * launches to the library and acts through the player. The fixture's helpers read the list's
 * scroll position and the links that were opened. Tests that need several launches put them in
 * earlier runs, and what one run saves is what the next launch finds, unless the home folder is
 * replaced in between.
 */
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_rect.h"
#include "library_ui/library/category_ids.h"
#include "library_ui/lists/scroll_view_with_pool.h"
#include "library_ui/tiles/ui_image_item.h"
#include "services/links/deep_links_manager.h"
#include "services/screen/safe_area.h"
#include "shell/config/game_config.h"
#include "shell/localization/localization_manager.h"
#include "state/catalogue/image_library.h"
#include "state/runtime_game_config.h"
#include "support/game/menu_steps.h"
#include "toolkit/theme/theme.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::MainMenuTabs;
using GameEnums::RemoteConfigs;
using GameEnums::Scenes;
using testing::Contains;
using testing::ElementsAre;

constexpr char kLockedPicture[] = "1767225611000";
constexpr char kHiddenPicture[] = "1767225600202";

class LibraryJourney : public GameTest {
 protected:
  // The position is 1 at the top of the list and falls towards 0 at its end, so a smaller value
  // means further down.
  float ListPosition() {
    return player.WaitFor("LibraryPage/List").GetComponent<ScrollRect>()->VerticalNormalizedPosition();
  }

  // The pause after the drags gives the list time to come to rest, as a position read while it
  // still moves could not be compared later.
  void ScrollDown() {
    for (int drag = 0; drag < 2; ++drag) player.Drag("LibraryPage/List", {0, 500});
    player.Wait(0.5);
  }

  // Takes the last argument of each launched command as its link, so a command must have at least
  // one argument.
  std::vector<std::string> OpenedLinks() const {
    std::vector<std::string> links;
    for (const auto& command : launched) links.push_back(command.back());
    return links;
  }
};

TEST_F(LibraryJourney, GoingBackToACategoryKeepsItsPlaceAndTappingTheTabReturnsToTheTop) {
  MakeReturningPlayer(*this);
  LaunchToLibrary(*this);
  OpenCategory(*this, CategoryIds::kNewImages);
  ScrollDown();
  const float position = ListPosition();
  // Without this the later comparisons would hold even for a list that had not moved at all.
  ASSERT_LT(position, 1);

  OpenCategory(*this, "birds");
  EXPECT_EQ(ListPosition(), 1);
  EXPECT_FALSE(player.Sees(TileOf(kFoxPicture)));
  OpenCategory(*this, CategoryIds::kNewImages);
  EXPECT_NEAR(ListPosition(), position, 1e-4);

  // The place outlasts a detour to one other category, as above, but not one through two, so here
  // the list is back at its top.
  OpenCategory(*this, "birds");
  OpenCategory(*this, CategoryIds::kPopulars);
  OpenCategory(*this, CategoryIds::kNewImages);
  EXPECT_EQ(ListPosition(), 1);

  ScrollDown();
  OpenTab(*this, MainMenuTabs::Library);
  EXPECT_EQ(ListPosition(), 1);
  EXPECT_THAT(AnalyticsEventNames(), Contains("app_category_tapped"));
}

TEST_F(LibraryJourney, TheWheelReachesTheLastPictureWithAFewTiles) {
  LaunchToLibrary(*this);
  const Vec2 overList = player.CenterOf(TileOf(kFoxPicture));
  // The limit of 100 turns ends the loop if the wheel has no effect, and the check after it then
  // fails instead of the test hanging.
  for (int turn = 0; turn < 100 && ListPosition() > 0.001f; ++turn) {
    player.Wheel(overList, -5);
    player.Wait(0.2);
  }
  WaitForPreviews(*this);
  EXPECT_TRUE(player.CanTap(TileOf(state->ImageLibrary().NewImagesDict().back().first)));
  // However long the catalogue is, the list reuses a few tiles for the pictures in view, so the
  // count must stay small even at its end.
  EXPECT_LE(player.WaitFor<ScrollViewWithPool>().ViewCount(), 12);
}

TEST_F(LibraryJourney, ALockedPictureOpensAfterAWatchedVideoAndNotAfterACancelledOne) {
  LaunchToLibrary(*this);
  player.Tap(FindTile(*this, kLockedPicture));
  player.Tap("AdCard/Close");
  // Nothing is expected to happen, so the test waits long enough for a picture that opens by
  // mistake to show itself.
  player.Wait(3);
  EXPECT_TRUE(IsInScene(Scenes::ProjectList));

  player.Tap(TileOf(kLockedPicture));
  player.Tap("AdCard/Continue");
  WaitForScene(Scenes::Viewer);
  EXPECT_EQ(RuntimeGameConfig::ImageItemKey, kLockedPicture);
}

TEST_F(LibraryJourney, OfflineOnlyThePicturesOnDiskOpen) {
  reachability->Force(NetworkReachability::NotReachable);
  LaunchToLibrary(*this);
  // Its files are named after its key, so this makes it a picture that only a server has.
  state->Images()->GetImage(kBalloonPicture)->Key = "1767225699000";

  // The picture is still in the catalogue and has its tile, so the lack of its files comes to
  // light only when it is tapped.
  player.Tap(TileOf(kBalloonPicture));
  player.WaitFor(Target::WithText(LocalizationManager::GetValue("error_message_cantload")));
  player.Tap("SystemPrompt/Button0");
  player.Wait(1);
  EXPECT_TRUE(IsInScene(Scenes::ProjectList));

  OpenPictureFromMenu(*this, kFoxPicture);
}

TEST_F(LibraryJourney, HoldingATileOutsideMyWorksOpensNothingAndATapStillDoes) {
  LaunchToLibrary(*this);
  OpenTab(*this, MainMenuTabs::Library);
  player.LongTap(FindTile(*this, kFoxPicture), 0.6);
  player.Wait(1.5);
  EXPECT_TRUE(IsInScene(Scenes::ProjectList));
  // In My Works a long tap brings up a prompt with this text, which must not appear for a tile of
  // the library.
  EXPECT_FALSE(player.Sees(Target::WithText(LocalizationManager::GetValue("start_over"))));
  OpenPictureFromMenu(*this, kFoxPicture);
}

TEST_F(LibraryJourney, TheBonusPageInvitesToFindMoreAndListsWhatALinkReveals) {
  SetRemote(RemoteConfigs::find_more_link, "https://a.example");
  LaunchToLibrary(*this);
  OpenCategory(*this, CategoryIds::kBonuses);
  EXPECT_FALSE(player.Sees("MoreTile"));
  player.Tap("FindMore");
  // The second tap follows at once and must not open the link again, which is why exactly one link
  // is expected below.
  player.Tap("FindMore");
  player.Wait(2.5);
  EXPECT_THAT(OpenedLinks(), ElementsAre("https://a.example"));

  DeepLinksManager::UnhideBonusImage(kHiddenPicture);
  WaitForLibrary(*this);
  EXPECT_TRUE(player.Sees(Target("Bonus").In(TileOf(kHiddenPicture))));
  EXPECT_FALSE(player.Sees("FindMore"));
  WaitForPreviews(*this);
  player.Screenshot("menu-bonuses");
  player.Tap("MoreTile");
  player.Wait(1.5);
  // One launch came from the empty page's button and one from the tile that takes its place when a
  // bonus is listed.
  EXPECT_EQ(launched.size(), 2);
}

TEST_F(LibraryJourney, APhonesStatusBarStandsOnTheNewsAndSharedPicturesAreAsWideAsTheMenu) {
  for (const IVec2& window : {kTablet, kPhone}) {
    InEarlierRun([&] {
      device->TopInset = 48;
      SetWindowSize(window);
      // A screen of a single pixel is set before the launch, yet the shared picture must come out
      // as a square of the canvas's reference width on both windows.
      GameConfig::SetScreenSize(IVec2(1));
      LaunchToLibrary(*this);
      OpenTab(*this, MainMenuTabs::News);
      const std::vector<SafeAreaHeight*> backs = World::Current().FindAll<SafeAreaHeight>(true);
      ASSERT_EQ(backs.size(), 1);
      const GameObject& back = backs[0]->Owner();
      EXPECT_EQ(back.ActiveSelf(), window == kPhone);
      // Turns the inset from window pixels into canvas units. On a window half as wide as the
      // reference, 48 pixels become 96 units.
      if (window == kPhone) EXPECT_FLOAT_EQ(back.Transform().Size().y, 48 * Canvas::kReferenceSize.x / window.x);
      EXPECT_EQ(GameConfig::UserScreenshotsResolution(), IVec2(Canvas::kReferenceSize.x));
    });
  }
}

TEST_F(LibraryJourney, NewsShowsItsDotForALaterVersionAndRemembersWhatWasRead) {
  InEarlierRun([this] {
    LaunchToLibrary(*this);
    EXPECT_FALSE(player.Sees("NewsTab/Badge"));
    OpenTab(*this, MainMenuTabs::News);
    player.Tap(Target::WithText("Welcome to Faceton"));
    WaitForLibrary(*this);
    EXPECT_TRUE(state->IsUnlockedImage(kHiddenPicture)) << "the item's link was not followed";
    EXPECT_FALSE(player.Sees("welcome/New"));

    const auto versions = state->Versions();
    // Raises the saved version of the news, so that the next launch finds something newer than
    // what was read in this run.
    ++versions->Versions.News;
    state->SetVersions(versions);
  });

  LaunchToLibrary(*this);
  EXPECT_TRUE(player.Sees("NewsTab/Badge"));
  OpenTab(*this, MainMenuTabs::News);
  EXPECT_FALSE(player.Sees("NewsTab/Badge"));
  EXPECT_TRUE(player.Sees("welcome/Picture"));
  EXPECT_FALSE(player.Sees("welcome/New"));
  // Only the item that was opened in the earlier run counts as read. Visiting the tab clears its
  // dot but not the marks of the other items.
  EXPECT_TRUE(player.Sees("daily/New"));
}

TEST_F(LibraryJourney, RemoteValuesSwayTheListAndShowUnstartedPicturesInGrey) {
  SetRemote(RemoteConfigs::use_two_columns_square_list_for_phone, "0");
  SetRemote(RemoteConfigs::bw_preview, "1");
  LaunchToLibrary(*this);
  WaitForPreviews(*this);
  const Bitmap screen = player.Screenshot("menu-swaying-grey");

  const Vec2 fox = player.CenterOf(TileOf(kFoxPicture));
  // The middle of the canvas is at 540 and the row leans 221 units to the right. Halved to window
  // pixels, that is 380.5.
  EXPECT_NEAR(fox.x, (540 + 221) / 2.0, 1) << "the first row leans right";
  // World positions count upwards from the bottom while the bitmap's rows count from the top, so y
  // is turned over.
  const Color32 fur = screen.At(static_cast<int>(fox.x), screen.Height() - static_cast<int>(fox.y));
  EXPECT_NEAR(fur.r, fur.b, 2);
  // A white pixel would also have equal red and blue, so the fur must be darker than that to prove
  // that the preview is there.
  EXPECT_LT(fur.r, 220);
}

TEST_F(LibraryJourney, TheCategoryChipsScrollWithinTheColumnAtEveryWidth) {
  for (const IVec2& window : {kPhone, kTablet, IVec2(1600, 900)}) {
    ReplaceHome();
    InEarlierRun([&] {
      SetWindowSize(window);
      // A returning player has the event's chip and the server's categories: more than the column holds.
      MakeReturningPlayer(*this);
      LaunchToLibrary(*this);
      const std::string size = fmt::format("{}x{}", window.x, window.y);
      const Rect canvas = player.WaitFor("LibraryPage/Body").Transform().WorldRect();
      const float margin = Theme::kMargin * Canvas::ScaleFactor();
      // Counts the pixels in the margins left and right of the column, at the height of the chips,
      // that are not in the background colour. A chip that is drawn past the column's edge shows
      // up there.
      const auto nothingBesideTheColumn = [&](const std::string& shot) {
        player.Settle(1);
        const Bitmap screen = player.Screenshot("menu-chips-" + shot + "-" + size);
        const Rect bar = player.WaitFor("Chips").Transform().WorldRect();
        int stray = 0;
        for (int y = static_cast<int>(bar.min.y) + 1; y < static_cast<int>(bar.max.y) - 1; ++y) {
          for (int x = static_cast<int>(canvas.min.x); x < static_cast<int>(canvas.max.x); ++x) {
            // Leaves a pixel of play at the column's edges, where smoothing may mix colours.
            const bool besideTheColumn = x + 1 < canvas.min.x + margin || x > canvas.max.x - margin;
            const Color32 pixel = screen.At(x, screen.Height() - 1 - y);
            // The differences in red and blue are added up. A pixel that is off by 2 in both gives
            // 4 and passes, while 3 and 2 give 5 and count as stray.
            if (besideTheColumn && std::abs(pixel.r - 0xF6) + std::abs(pixel.b - 0xFA) > 4) ++stray;
          }
        }
        EXPECT_EQ(stray, 0) << shot << " at " << size;
      };
      nothingBesideTheColumn("first");

      GameObject& chips = player.WaitFor("Chips/Content");
      GameObject& last = *chips.Children().back();
      // If the chips fitted into the width there would be nothing to scroll, and the checks on the
      // last chip would prove nothing.
      ASSERT_GT(chips.Transform().WorldRect().Size().x, canvas.Size().x) << size;
      player.ScrollTo(last);
      nothingBesideTheColumn("last");
      EXPECT_LE(last.Transform().WorldRect().max.x, canvas.max.x - margin + 1) << size;
      EXPECT_GE(last.Transform().WorldRect().min.x, canvas.min.x + margin - 1) << size;
    });
  }
}

}  // namespace
}  // namespace Kavento::Faceton
