/*
 * Covers the life of the player's own works, from the first fill to deletion, and what becomes of
 * them when files are damaged, the disk is full or the game is killed. The tests colour through
 * the easel, leave the picture and then compare the tiles on screen, the state in memory and the
 * save file on disk. Where a restart matters, the first part happens in an earlier run and the
 * next launch has only the home folder to go by. Disk faults last as long as the FaultyDisk object
 * exists, so resetting it is the moment when saving can succeed again.
 */
#include <csignal>

#include "engine/storage/nrbf.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_rect.h"
#include "library_ui/library/category_ids.h"
#include "library_ui/library/ui_category_tab_controller.h"
#include "library_ui/tiles/ui_image_item.h"
#include "shell/localization/localization_manager.h"
#include "state/catalogue/image_library.h"
#include "state/catalogue/work_history_images.h"
#include "state/runtime_game_config.h"
#include "support/faulty_disk.h"
#include "support/game/easel.h"
#include "support/game/finish_steps.h"
#include "support/game/menu_steps.h"
#include "support/temporary_folder.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::MainMenuTabs;

class MyWorksJourney : public GameTest {
 protected:
  MyWorksJourney() { KeepFinishUndisturbed(*this); }

  UICategoryTabController& Categories() { return player.WaitFor<UICategoryTabController>(); }
  float LibraryPosition() { return Categories().ScrollView().VerticalNormalizedPosition(); }
  // The library may hold a tile for the same key, so the search is narrowed to the page of works.
  static Target Work(const std::string& key) { return TileOf(key).In("MyWorksPage"); }
  void TapText(const char* key) { player.Tap(Target::WithText(LocalizationManager::GetValue(key)).In("SystemPrompt")); }

  /// Opens the fox, fills up the disk, fills one polygon of colour 1 and waits for the game to say that it could not
  /// save. The disk stays full until `disk` is reset.
  void FillOnAFullDisk(std::optional<FaultyDisk>& disk) {
    LaunchToLibrary(*this);
    OpenPictureFromMenu(*this, kFoxPicture);
    easel.WaitForPicture();
    disk.emplace(folders->Data.native());
    disk->FillUp();
    FillOne();
    player.WaitFor(Target::WithText(LocalizationManager::GetValue("error_message_cantsave")).In("SystemPrompt"));
  }
  // Fills the first polygon of colour 1 that is still open, so there must be one left. The fox
  // needs at least four of them, as one test calls this four times.
  void FillOne() { easel.Fill(*Easel::Unfilled(easel.ColorNumbered(1)).front()); }
  // Reads the file itself rather than asking the game, so fills that exist only in memory do not
  // count.
  size_t SavedFills() {
    const Path save = folders->Data / "Saves" / (std::string(kFoxPicture) + ".save");
    return FromNrbf<ProgressRecord>(Files::Read(save)).Mask.size();
  }

  /// What the middle of a tile shows on the screen once the previews are in.
  Bitmap TileImage(const Target& tile, float inset) {
    WaitForPreviews(*this);
    // A negative expansion shrinks the rectangle on all sides, which keeps the tile's frame and
    // rounded corners out of the image.
    const Rect place = player.WaitFor(tile).Transform().WorldRect().Expanded(Vec2(-inset));
    const Bitmap screen = player.Screenshot("my-works-tile");
    // The crop starts from the top while world positions count from the bottom. On a screen 960
    // high, a tile reaching from 500 to 700 starts at row 260.
    return screen.Cropped({place.min.x, screen.Height() - place.max.y}, place.Size());
  }
  /// The share of a tile's middle that is in a strong colour, which no uncoloured preview is.
  float ColoredShare(const Target& tile) {
    const Bitmap middle = TileImage(tile, 48);
    // Measures the gap between the strongest and the weakest channel. (200, 150, 140) has a gap of
    // 60 and counts as coloured, (200, 190, 180) has 20 and does not, and greys have about 0.
    const auto isColored = [](Color32 pixel) {
      return std::max({pixel.r, pixel.g, pixel.b}) - std::min({pixel.r, pixel.g, pixel.b}) > 48;
    };
    return static_cast<float>(std::ranges::count_if(middle.Pixels(), isColored)) / middle.Pixels().size();
  }

  void GoBack() {
    player.Tap("TopBar/Back");
    WaitForLibrary(*this);
  }

  Easel easel{*this};
};

TEST_F(MyWorksJourney, APictureIsBegunFinishedRestartedAndDeleted) {
  LaunchToLibrary(*this);
  OpenCategory(*this, CategoryIds::kPopulars);
  const ImageMap& popular = state->ImageLibrary().PopularImagesDict();
  // Skips the first six so that the list has to scroll to reach the tile, and passes over premium
  // pictures. The catalogue must hold such a picture, as the result is used without a check.
  const std::string key =
      std::find_if(popular.begin() + 6, popular.end(), [](const auto& item) { return !item.second->Premium; })->first;
  FindTile(*this, key);
  const float position = LibraryPosition();
  ASSERT_LT(position, 1);
  EXPECT_EQ(ColoredShare(TileOf(key)), 0);

  player.Tap(TileOf(key));
  const int polygons = easel.WaitForPicture().PolygonCount();
  easel.Fill(*Easel::Unfilled(easel.ColorNumbered(1)).front());
  // Leaves half of the polygons open, rounded down. Of 101 polygons 50 stay open and 51 are
  // filled, which is the number checked when the work is opened again.
  easel.FillAllBut(polygons / 2);
  player.Tap("TopBar/Back");
  WaitForScene(GameEnums::Scenes::ProjectList);
  EXPECT_EQ(Categories().GetCurrentCategory(), CategoryIds::kPopulars);
  EXPECT_NEAR(LibraryPosition(), position, 1e-3);
  // The player is no longer new, so the event is announced, and its window leads to its page.
  WaitForLibrary(*this);
  OpenCategory(*this, CategoryIds::kPopulars);
  const float begun = ColoredShare(TileOf(key));
  EXPECT_GT(begun, 0.05f);

  OpenTab(*this, MainMenuTabs::MyWorks);
  WaitForLibrary(*this);
  EXPECT_NEAR(ColoredShare(Work(key)), begun, 0.02f);
  player.Tap(Work(key));
  easel.WaitForPicture();
  EXPECT_EQ(easel.Filled().size(), polygons - polygons / 2);
  easel.Finish();
  WaitForFinishScreen(*this);
  player.Tap("MorePictures");
  WaitForLibrary(*this);

  OpenTab(*this, MainMenuTabs::MyWorks);
  // The page still shows works in progress, and the only one has just been finished.
  EXPECT_TRUE(player.Sees("NoWorks"));
  player.Tap("Switch/Finished");
  player.Wait(0.5);
  EXPECT_GT(ColoredShare(Work(key)), begun);
  EXPECT_TRUE(player.Sees(Target("Done").In(Work(key))));

  player.LongTap(Work(key));
  TapText("start_over");
  easel.WaitForPicture();
  EXPECT_THAT(easel.Filled(), testing::IsEmpty());
  // A restarted picture needs a fill to stand among the works in progress again, where it is
  // deleted next.
  easel.Fill(*Easel::Unfilled(easel.ColorNumbered(1)).front());
  GoBack();
  player.Tap("Switch/InProgress");
  player.Wait(0.5);

  player.LongTap(Work(key));
  TapText("delete_button");
  TapText("ok");
  player.WaitFor("NoWorks");
  EXPECT_FALSE(state->IsImageWorkedOn(key));
  player.Tap("NoWorks/ToLibrary");
  player.Wait(0.5);
  OpenCategory(*this, CategoryIds::kPopulars);
  // Deleting must also take the coloured preview off the library's tile, not just the work off the
  // list.
  EXPECT_EQ(ColoredShare(FindTile(*this, key)), 0);
}

TEST_F(MyWorksJourney, AWorkWhoseSaveIsDamagedGoesOnFromItsBackupWhichOutlastsTheNextSave) {
  const Path save = folders->Data / "Saves" / (std::string(kFoxPicture) + ".save");
  InEarlierRun([&] {
    LaunchToLibrary(*this);
    // The second visit saves over what the first one left, so that a backup exists beside the
    // save. It opens the picture from My Works, where the first visit has put it.
    for (int visit = 0; visit < 2; ++visit) {
      if (visit > 0) OpenTab(*this, MainMenuTabs::MyWorks);
      OpenPictureFromMenu(*this, kFoxPicture);
      easel.WaitForPicture();
      easel.Fill(*Easel::Unfilled(easel.ColorNumbered(1)).front());
      GoBack();
    }
  });
  // Kept for comparison, as the backup must be the same byte for byte after the game has saved
  // again.
  const Bytes sound = Files::Read(Files::BackupOf(save));
  const Bytes damaged = {1, 2, 3};
  Files::Write(save, damaged);

  LaunchToLibrary(*this);
  OpenTab(*this, MainMenuTabs::MyWorks);
  OpenPictureFromMenu(*this, kFoxPicture);
  easel.WaitForPicture();
  EXPECT_FALSE(easel.Filled().empty()) << "it goes on from the backup";
  easel.Fill(*Easel::Unfilled(easel.ColorNumbered(1)).front());
  player.WaitUntil("the first save", [&] { return Files::Read(save) != damaged; });
  // If that save had moved the damaged file into the backup's place, the last sound copy would be
  // lost.
  EXPECT_EQ(Files::Read(Files::BackupOf(save)), sound);
  GoBack();
  TakeExceptions();
}

TEST_F(MyWorksJourney, ASaveThatFailsIsToldOnceAndTriedAgainUntilItSucceeds) {
  // The disk is optional so that it can fill up after the picture has opened and be freed in the
  // middle of the test.
  std::optional<FaultyDisk> disk;
  FillOnAFullDisk(disk);
  player.Settle(1);
  player.Screenshot("save-failed");
  TapText("ok");
  player.WaitUntilGone("SystemPrompt");

  for (int fill = 0; fill < 2; ++fill) FillOne();
  player.Wait(1);
  EXPECT_FALSE(player.Sees("SystemPrompt")) << "it is told once";
  disk.reset();
  GoBack();
  // One fill from the helper and two from the loop. The save that succeeds must bring all of them,
  // including those whose own saves failed.
  EXPECT_EQ(SavedFills(), 3u);
  TakeExceptions();
}

TEST_F(MyWorksJourney, AWorkLeftWhileItCannotBeSavedOpensAgainWithItsFillsUntilASaveSucceeds) {
  std::optional<FaultyDisk> disk;
  FillOnAFullDisk(disk);
  TapText("ok");
  player.WaitUntilGone("SystemPrompt");
  FillOne();
  GoBack();

  OpenTab(*this, MainMenuTabs::MyWorks);
  WaitForLibrary(*this);
  OpenPictureFromMenu(*this, kFoxPicture);
  easel.WaitForPicture();
  // The file cannot hold these two fills, so they must have been kept in memory while the picture
  // was closed.
  EXPECT_EQ(std::ssize(easel.Filled()), 2) << "the fills that the disk refused are still there";
  disk.reset();
  FillOne();
  GoBack();
  EXPECT_EQ(SavedFills(), 3u);
  TakeExceptions();
}

TEST_F(MyWorksJourney, OnADiskThatStaysFullEachFileIsLoggedOnceHoweverOftenTheWorkIsVisited) {
  std::optional<FaultyDisk> disk;
  FillOnAFullDisk(disk);
  TapText("ok");
  player.WaitUntilGone("SystemPrompt");
  for (int visit = 0; visit < 3; ++visit) {
    GoBack();
    OpenTab(*this, MainMenuTabs::MyWorks);
    WaitForLibrary(*this);
    OpenPictureFromMenu(*this, kFoxPicture);
    easel.WaitForPicture();
    FillOne();
    player.Wait(1);
  }
  GoBack();
  const std::vector<std::string> lines = TakeExceptions();
  EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("Screenshots/User/")));
  // A set drops duplicates, so equal sizes mean that no line was logged twice.
  EXPECT_EQ(std::set(lines.begin(), lines.end()).size(), lines.size()) << testing::PrintToString(lines);
}

TEST_F(MyWorksJourney, AWorkLeftWhileItCannotBeSavedIsWrittenWhenTheGameQuits) {
  InEarlierRun([&] {
    std::optional<FaultyDisk> disk;
    FillOnAFullDisk(disk);
    TapText("ok");
    player.WaitUntilGone("SystemPrompt");
    for (int fill = 0; fill < 2; ++fill) FillOne();
    GoBack();
    // The disk is freed only after the picture was left and just before the run ends, which leaves
    // quitting as the occasion to write the fills.
    disk.reset();
    TakeExceptions();
  });
  EXPECT_EQ(SavedFills(), 3u);

  LaunchToLibrary(*this);
  OpenTab(*this, MainMenuTabs::MyWorks);
  WaitForLibrary(*this);
  OpenPictureFromMenu(*this, kFoxPicture);
  easel.WaitForPicture();
  EXPECT_EQ(std::ssize(easel.Filled()), 3);
}

TEST_F(MyWorksJourney, ATileBehindItsSavedFillsIsDrawnAgainAsThePictureWouldDrawIt) {
  constexpr float kInset = 8;
  // Shared by the reference run and the killed run, so that both make the same fills. The waits
  // give each step time to be saved, and the picture is still open at the end.
  const auto fillAndUseAWand = [&] {
    Easel easel(*this);
    LaunchToLibrary(*this);
    OpenPictureFromMenu(*this, kFoxPicture);
    easel.WaitForPicture();
    easel.Fill(*Easel::Unfilled(easel.ColorNumbered(1)).front());
    player.Wait(2);
    player.Tap("Palette/Wand");
    easel.Tap(*Easel::Unfilled(easel.ColorNumbered(5)).front());
    player.Wait(2);
  };
  // The tile as it is after the picture was left, which takes a screenshot of it.
  const TemporaryFolder exchange;
  // The reference image is handed from the earlier run to the test through a file, and its size
  // through the notes.
  const Path leftTile = exchange / "tile";
  const Path leftHome = exchange / "home";
  InEarlierRun([&] {
    fillAndUseAWand();
    GoBack();
    OpenTab(*this, MainMenuTabs::MyWorks);
    WaitForLibrary(*this);
    const Bitmap tile = TileImage(Work(kFoxPicture), kInset);
    Files::Write(leftTile, tile.Bytes());
    notes.Set("width", static_cast<int64_t>(tile.Width()));
    notes.Set("height", static_cast<int64_t>(tile.Height()));
  });
  // Two of the cases start from this copy, as each of them spoils the home folder that it works
  // on.
  CopyFolder(home.Root(), leftHome);
  const Bitmap left(IVec2(notes["width"].AsInteger(), notes["height"].AsInteger()), Files::Read(leftTile));
  const size_t fills = SavedFills();

  // Three ways to leave a tile without a usable screenshot while the save holds all the fills. The
  // tile can then be right only if it is drawn from the save.
  const std::pair<const char*, Action<>> behinds[] = {
      {"killed after the wand's save",
       [&] {
         ReplaceHome();
         ASSERT_EQ(TryEarlierRun([&] {
                     // The kill comes before the picture is left, so the screenshot that is taken
                     // on leaving does not include the wand's fills.
                     fillAndUseAWand();
                     raise(SIGKILL);
                   }),
                   RunEnd::Killed);
       }},
      {"without its screenshot",
       [&] {
         ReplaceHome(leftHome);
         const Path screenshots = folders->Data / "Screenshots" / "User";
         // With no screenshot to delete, the case would test nothing.
         ASSERT_FALSE(std::filesystem::is_empty(screenshots));
         for (const auto& file : std::filesystem::directory_iterator(screenshots)) Files::Delete(file.path());
       }},
      {"with its screenshot cut in half", [&] {
         ReplaceHome(leftHome);
         for (const auto& file : std::filesystem::directory_iterator(folders->Data / "Screenshots" / "User")) {
           Bytes half = Files::Read(file.path());
           // The file still exists and starts as it should, so its presence alone must not be
           // taken for a usable image.
           half.resize(half.size() / 2);
           Files::Write(file.path(), half);
         }
       }}};
  for (const auto& [name, leaveBehind] : behinds) {
    SCOPED_TRACE(name);
    leaveBehind();
    ASSERT_EQ(SavedFills(), fills) << "the picture holds the wand's fills";
    InEarlierRun([&] {
      LaunchToLibrary(*this);
      OpenTab(*this, MainMenuTabs::MyWorks);
      WaitForLibrary(*this);
      // The tile is drawn again once the menu has come in.
      player.Wait(3);
      const Bitmap shown = TileImage(Work(kFoxPicture), kInset);
      ASSERT_EQ(shown.Width(), left.Width());
      ASSERT_EQ(shown.Height(), left.Height());
      // Allows each channel to be off by up to 24, as smoothed edges may differ slightly between
      // the two ways of drawing.
      const auto differs = [](Color32 one, Color32 other) {
        return std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)}) > 24;
      };
      int different = 0;
      for (size_t i = 0; i < shown.Pixels().size(); ++i) different += differs(shown.Pixels()[i], left.Pixels()[i]);
      // Fewer than 2 in 1000 pixels may differ. For a tile of 200 by 200 that is fewer than 80.
      // The sizes are compared first because the pixels are matched by index.
      EXPECT_LT(static_cast<float>(different) / shown.Pixels().size(), 0.002f);
    });
  }
}

TEST_F(MyWorksJourney, TheListKeepsItsPlaceAcrossAPictureButNotAcrossTheSwitch) {
  LaunchToLibrary(*this);
  // Twelve works are more than fit on the page, and the ninth is picked below so that the list
  // must scroll to it.
  for (int index = 0; index < 12; ++index)
    state->SaveProgressImage(state->ImageLibrary().NewImagesDict().nth(index)->first, {});
  state->WorkHistoryImages().UpdateKeys();
  OpenTab(*this, MainMenuTabs::MyWorks);
  WaitForLibrary(*this);
  const auto position = [this] {
    return player.WaitFor("MyWorksPage/List").GetComponent<ScrollRect>()->VerticalNormalizedPosition();
  };
  player.Tap("Switch/InProgress");

  UIImageItem& tile = FindTile(*this, state->WorkHistoryImages().Keys().at(8));
  const float before = position();
  ASSERT_LT(before, 1);
  player.Tap(tile);
  easel.WaitForPicture();
  GoBack();
  EXPECT_NEAR(position(), before, 1e-3);

  player.Tap("Switch/Finished");
  player.WaitFor("NoFinishedWorks");
  player.Tap("Switch/InProgress");
  EXPECT_EQ(position(), 1);
}

TEST_F(MyWorksJourney, ALoneWorkStandsInTheMiddleOfTheSwayingListAndInItsCellOfAGrid) {
  // The shift tells how far a lone work stands from the place of the first of two, in canvas
  // units. In the swaying list the first row leans 221 to the right and a lone work stands in the
  // middle, hence -221. In a grid both share the same cell, so it is 0, and the tablet has a grid
  // even with the value "0".
  struct List {
    const char* name;
    IVec2 window;
    const char* twoColumns;
    float shift;
  };
  for (const List& list :
       {List{"swaying", kPhone, "0", -221}, List{"two-columns", kPhone, "1", 0}, List{"tablet", kTablet, "0", 0}}) {
    ReplaceHome();
    InEarlierRun([&] {
      SetWindowSize(list.window);
      SetRemote(GameEnums::RemoteConfigs::use_two_columns_square_list_for_phone, list.twoColumns);
      LaunchToLibrary(*this);
      const auto work = [this](int index) { return state->ImageLibrary().NewImagesDict().nth(index)->first; };
      // Switching to the finished works and back makes the list take up the new keys. It returns
      // where the first tile then stands.
      const auto firstWork = [&](const std::string& shot) {
        state->WorkHistoryImages().UpdateKeys();
        player.Tap("Switch/Finished");
        player.Tap("Switch/InProgress");
        WaitForPreviews(*this);
        player.Settle(1);
        player.Screenshot(fmt::format("my-works-{}-{}", shot, list.name));
        return player.WaitFor(Work(state->WorkHistoryImages().Keys().front())).Transform().WorldRect();
      };
      OpenTab(*this, MainMenuTabs::MyWorks);
      WaitForLibrary(*this);
      state->SaveProgressImage(work(0), {});
      const Rect lone = firstWork("lone-work");
      state->SaveProgressImage(work(1), {});
      const Rect first = firstWork("two-works");
      // At a scale of 0.5 the shift of -221 puts the lone work 110.5 pixels to the left of the
      // first of two.
      EXPECT_NEAR(lone.Center().x, first.Center().x + list.shift * Canvas::ScaleFactor(), 1) << list.name;
      const float pageLeft = player.WaitFor("MyWorksPage").Transform().WorldRect().min.x;
      EXPECT_GE(lone.min.x, pageLeft) << list.name << ": the lone work is cut at the page's edge";
      if (list.shift != 0) EXPECT_NEAR(lone.Center().x, kPhone.x / 2.0, 1) << "the first row leans right";
    });
  }
}

}  // namespace
}  // namespace Kavento::Faceton
