/*
 * Plays the game in a real window and, beside it, in a twin inside the test, and compares how the
 * two look at chosen points. Most tests have two parts: an earlier run that plays and then quits,
 * is signalled or is killed, and a later start that must find the right fills, boosters and
 * credit. Results cross from the first part to the second through `notes` and through the files
 * under `realHome`. Helpers such as Click and Fill are used while both games are to stay in step,
 * and calls on `real` where the window's game alone is meant.
 */
#include <pwd.h>
#include <unistd.h>

#include <csignal>

#include "coloring/fills/picture_fills.h"
#include "coloring/viewer/viewer_manager.h"
#include "engagement/achievements/achievement_manager.h"
#include "engagement/events/game_events_manager.h"
#include "engine/core/string_utils.h"
#include "engine/net/http_client.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/nrbf.h"
#include "program/nginx.h"
#include "shell/localization/localization_manager.h"
#include "shell/scenes/ui_splash_screen.h"
#include "shell/signals/viewer_signals.h"
#include "state/runtime_game_config.h"
#include "support/faulty_disk.h"
#include "support/game/engagement_steps.h"
#include "support/game/menu_steps.h"
#include "support/loopback_server.h"
#include "support/program.h"
#include "support/real/real_time.h"
#include "support/real/twin_test.h"
#include "support/screens.h"

namespace Kavento::Faceton {
namespace {

using enum GameEnums::AchievementType;
using testing::UnorderedElementsAreArray;

// The checks lean on this number: more than 3 fills show that a wand has added its own, and a
// credit below 3 shows that the user data has not landed yet.
constexpr size_t kFills = 3;

// Holds the steps that the tests share. The window's files are found under `realHome` and the
// twin's under `folders`, so a test that prepares or adopts a state must do so before the start
// that is to read it.
class PlayingTest : public TwinTest {
 public:
  /// A first run, which colours a little of a picture. Answers what was filled.
  std::vector<int> PlayAndQuit(const std::string& key, const Action<>& start, const Action<>& quit) {
    // The fills are noted before the quit, and the exit is checked before the saves are adopted,
    // so that the twin takes over what a finished game has written. The tests read the fills back
    // from `notes`, not from a local variable of the run.
    InEarlierRun([&] {
      start();
      OpenPicture(key);
      for (const int index : Fill(kFills)) notes.Add(index);
      quit();
      real->ExpectOrderlyExit();
    });
    AdoptRealSaves();
    return NotedFills();
  }

  /// The polygons that the earlier run noted as filled.
  std::vector<int> NotedFills() {
    std::vector<int> filled;
    for (const Json& index : notes.Items()) filled.push_back(static_cast<int>(index.AsInteger()));
    return filled;
  }

  // Needs both games started, with the picture already among My Works. The twin's fills are
  // compared by polygon index in any order; the window's cannot be read that way, so each filled
  // polygon is compared by its look against the twin's.
  void ExpectToContinue(const std::string& key, const std::vector<int>& filled) {
    Click(EnumName(GameEnums::MainMenuTabs::MyWorks) + "Tab");
    OpenPicture(key);
    EXPECT_THAT(Easel(*this).Filled(), UnorderedElementsAreArray(filled));
    for (const int index : filled) ExpectAlike(Easel::PointOf(AssetImage::Instance->GetImageElements()[index]));
  }

  void CloseWindow() { real->Window().Close(); }

  /// Fills a little of the fox, then uses a wand in the middle, and waits until the window's game has saved the spent
  /// wand. `beforeTheFills` comes once the picture is open.
  void FillAndSpendAWand(const Action<>& beforeTheFills = [] {}) {
    // This is the window's file, not the twin's: the wait at the end is for what the other process
    // has put on disk.
    const Path boosters = RealGame::DataFolder(realHome.Root()) / "Data" / MagicItemsModel::kFileName;
    Start();
    OpenPicture(Pictures::kFox);
    beforeTheFills();
    Fill(kFills);
    Click("Palette/Wand");
    // The middle spans 20% to 80% of the width and 35% to 70% of the height: on a screen of 400 by
    // 800 that is x from 80 to 320 and y from 280 to 560. The wand goes to the first unfilled
    // polygon whose point lies there, so the picture must still have one after the fills.
    const Rect middle{Vec2(kPhone) * Vec2(0.2f, 0.35f), Vec2(kPhone) * Vec2(0.8f, 0.7f)};
    const auto& polygons = AssetImage::Instance->GetImageElements();
    Click(Easel::PointOf(*std::ranges::find_if(polygons, [&](const LayerImageItem& polygon) {
      return !polygon.IsComplete() && middle.Contains(Easel::PointOf(polygon));
    })));
    player.Wait(2);
    // The file may not exist before the first save, hence the check before the read. Two wands are
    // what the save holds once one has been spent, so a file from before the wand does not end the
    // wait.
    Await("the spent wand's save", [&] {
      return Files::Exists(boosters) &&
             FromNrbf<MagicItemsModel>(Files::Read(boosters)).MagicItems.at(GameEnums::SymbolItems::MagicWand) == 2;
    });
  }

  /// Once a picture has been started, each game draws at random the pictures that it marks hot, whose tiles have a
  /// badge. Both are to remember the same ones, which are not the fox.
  void RememberTheSameHotPictures() {
    constexpr char kBalloon[] = "1767225602000";
    constexpr char kToucan[] = "1767225603000";
    const Path windowsConfig = realHome / ".config/faceton";
    std::filesystem::create_directories(windowsConfig);
    KeyValueStore window(windowsConfig);
    // The first store is the twin's and the second lies in the window's config folder. SaveNow
    // puts the choice on disk, where a game started later finds it; this must therefore run before
    // either game starts.
    for (KeyValueStore* remembered : {&*store, &window}) {
      remembered->SetString(EnumName(GameEnums::UserPrefsKeys::first_hot_image_key), kBalloon);
      remembered->SetString(EnumName(GameEnums::UserPrefsKeys::second_hot_image_key), kToucan);
      remembered->SaveNow();
    }
  }

  /// The window's game is killed after a wand, once `isKillable`; the next start's My Works tile must show the wand's
  /// fills, as the twin's does.
  void ExpectTheTileAfterAKillToShowTheWandsFills(const Action<>& beforeTheFills,
                                                  const std::function<bool()>& isKillable,
                                                  const std::string& screenshot) {
    RememberTheSameHotPictures();
    // The run ends by killing itself, so TryEarlierRun is used, which answers how it ended. Code
    // after the raise would not run, and whatever the next start is to find must be on disk by
    // then.
    const RunEnd end = TryEarlierRun([&] {
      FillAndSpendAWand(beforeTheFills);
      Await("the moment to kill", isKillable);
      real->Process.Signal(SIGKILL);
      // A process that a signal has ended is reported as 128 plus the signal's number, as shells
      // do: SIGKILL is 9, which gives 137.
      EXPECT_EQ(real->AwaitExit(), 128 + SIGKILL);
      // The twin saves as a picture that is left does, which draws its tile as the window's must look, and then ends
      // as the window's game did, so that the two start alike.
      bool isSaved = false;
      // The callback sets `isSaved` by reference, and the wait below keeps the run alive until it
      // has. Raising SIGKILL straight after the signal could end the twin before its tile is
      // written.
      signals->Fire(SaveDataSignal{.Callback = [&] { isSaved = true; }});
      player.WaitUntil("the twin's screenshot", [&] { return isSaved; });
      raise(SIGKILL);
    });
    // Killed is the end that the raise brings about. With another end the twin may not have saved
    // its tile, and the comparison below would mean nothing.
    ASSERT_EQ(end, RunEnd::Killed);
    Start();
    Click(EnumName(GameEnums::MainMenuTabs::MyWorks) + "Tab");
    // Previews may appear after the page does, so the tiles are compared only after this wait. The
    // page's name then narrows the match to the tile in My Works.
    WaitForPreviews(*this);
    ExpectAlike(TileOf(Pictures::kFox).In("MyWorksPage"));
    SaveScreen(screenshot, real->Window().Screenshot());
    CloseWindow();
    real->ExpectOrderlyExit();
  }
};

TEST_F(PlayingTest, TheNextStartFindsWhatWasFilledBeforeTheWindowWasClosed) {
  const auto filled = PlayAndQuit(Pictures::kFox, [this] { Start(); }, [this] { CloseWindow(); });
  Start();
  ExpectToContinue(Pictures::kFox, filled);
  CloseWindow();
  real->ExpectOrderlyExit();
}

// Runs its test once for each signal that asks a program to end, in contrast to SIGKILL, which a
// program cannot handle and so cannot save on.
class SignalTest : public PlayingTest, public testing::WithParamInterface<int> {};

// sigabbrev_np gives the name without its prefix, so the two cases end in TERM and INT, which are
// valid in a test's name where a description with spaces would not be.
INSTANTIATE_TEST_SUITE_P(By, SignalTest, testing::Values(SIGTERM, SIGINT),
                         [](const auto& info) { return sigabbrev_np(info.param); });

TEST_P(SignalTest, TheGameSavesBeforeItEnds) {
  const auto filled = PlayAndQuit(Pictures::kFox, [this] { Start(); }, [this] { real->Process.Signal(GetParam()); });
  // No window is started here: the twin opens the picture from the saves that PlayAndQuit has
  // adopted, so the fills it shows are those that the window's game wrote while ending.
  Easel easel(*this);
  easel.Open(Pictures::kFox);
  EXPECT_THAT(easel.Filled(), UnorderedElementsAreArray(filled));
  // Each filled polygon counts once towards this achievement, so 3 fills must give a progress of
  // 3. A smaller number would mean that the picture was saved without its credit.
  const auto polygons = RuntimeGameConfig::AchievementManager->GetProgress(Beginer_ColorFragments);
  EXPECT_EQ(polygons->ProgressCount(), std::ssize(filled)) << "the achievements' progress is saved too";
}

TEST_F(PlayingTest, KilledInThePictureTheNextStartHasTheFillsTheSpentWandAndTheirCredit) {
  InEarlierRun([&] {
    FillAndSpendAWand();
    // The fills are read from the twin's easel and not from Fill, because the wand has filled
    // polygons beyond those 3. They are noted before the kill, once FillAndSpendAWand has seen the
    // wand's save.
    for (const int index : Easel(*this).Filled()) notes.Add(index);
    real->Process.Signal(SIGKILL);
    EXPECT_EQ(real->AwaitExit(), 128 + SIGKILL);
  });
  AdoptRealSaves();
  const std::vector<int> filled = NotedFills();
  // Without a fill of the wand's own, the checks below would pass even if the wand had done
  // nothing.
  ASSERT_GT(filled.size(), kFills);

  Easel easel(*this);
  easel.Open(Pictures::kFox);
  EXPECT_THAT(easel.Filled(), UnorderedElementsAreArray(filled));
  // The wand must be neither refunded nor charged twice: one spent leaves 2, and its use is
  // counted exactly once below.
  EXPECT_EQ(state->Boosters().at(GameEnums::SymbolItems::MagicWand), 2u);
  AchievementManager& achievements = *RuntimeGameConfig::AchievementManager;
  EXPECT_EQ(achievements.GetProgress(Beginer_ColorFragments)->ProgressCount(), std::ssize(filled));
  EXPECT_EQ(achievements.GetProgress(Beginer_UseMagicWand)->ProgressCount(), 1);
}

/// With every rename of the game slowed down, the picture's file lands seconds before the user data, and the game is
/// killed in between. The next start of the game makes the two agree.
TEST_F(PlayingTest, KilledWhileLeavingAPictureTheNextStartHasAsManyFillsAsTheirCredit) {
  const Path data = RealGame::DataFolder(realHome.Root());
  const int fills = kFills;
  // Counts the fills in the window's file for the picture, as the size of the saved mask. A
  // missing file counts as 0, so the wait below can ask before the first save.
  const auto savedFills = [&] {
    const Path file = data / "Saves" / (std::string(Pictures::kFox) + ".save");
    return Files::Exists(file) ? static_cast<int>(FromNrbf<ProgressRecord>(Files::Read(file)).Mask.size()) : 0;
  };
  // Counts the fills credited to the player in the user data. Both a missing file and an
  // achievement without an entry mean 0, which is below the number of fills and so reads as a
  // credit that has not landed.
  const auto savedCredit = [&] {
    const Path file = data / "Data" / UserDataModel::kFileName;
    if (!Files::Exists(file)) return 0;
    const UserDataModel user = FromNrbf<UserDataModel>(Files::Read(file));
    const auto found = user.Achievements.find(Beginer_ColorFragments);
    return found == user.Achievements.end() ? 0 : found->second->ProgressCount();
  };
  InEarlierRun([&] {
    Start();
    OpenPicture(Pictures::kFox);
    Fill(kFills);

    // strace takes the delay in microseconds, so 2000000 holds each rename back for two seconds
    // before it takes effect. As the files land by being renamed, two that are renamed in turn
    // appear seconds apart, which leaves time to see the first without the second.
    constexpr char kTwoSeconds[] = "2000000";
    RunningProgram strace({"strace", "-f", "-o", "/dev/null", "-e", "trace=rename,renameat,renameat2", "-e",
                           fmt::format("inject=rename,renameat,renameat2:delay_enter={}", kTwoSeconds), "-p",
                           std::to_string(real->Process.Id())});
    // The trace itself goes to /dev/null, so the output holds strace's own messages. A picture
    // left before strace is attached could have its renames pass without delay.
    Await("strace to attach", [&] { return strace.Output().find("attached") != std::string::npos; });
    // Only the window's game leaves the picture: the twin has no part in the rest of this run.
    real->Window().PressEscape();
    Await("the picture's file to land before its credit", [&] {
      try {
        // The moment sought is a file with 3 fills and a credit of 0, 1 or 2. Once the credit is 3
        // as well, the gap has passed and this can no longer become true.
        return savedFills() == fills && savedCredit() < fills;
      } catch (const std::exception&) {
        // A read or a decoding that fails counts as not yet, and Await asks again.
        return false;
      }
    });
    real->Process.Signal(SIGKILL);
    EXPECT_EQ(real->AwaitExit(), 128 + SIGKILL);
    // Read again once the process is dead: a rename could still have landed between the last look
    // and the kill, and the start below would then have nothing to repair.
    ASSERT_LT(savedCredit(), fills) << "killed before the credit landed";
  });

  // The count includes the starts of earlier runs, so it is taken before the launch and the wait
  // is for it to rise. Waiting for a count above 0 would end at once on the old ones.
  const size_t libraryStarts = RealGame::LibraryStartsIn(realHome.Root());
  // The window's game starts alone, without the twin, as the checks below read only its files.
  // `emplace` replaces the killed game, and the size is passed as width x height, such as 400x800.
  real.emplace(realHome.Root(),
               RealGame::Command{RealGame::kProgram, "--size", fmt::format("{}x{}", kPhone.x, kPhone.y)});
  Await("the library", [&] { return RealGame::LibraryStartsIn(realHome.Root()) > libraryStarts; });
  CloseWindow();
  real->ExpectOrderlyExit();
  EXPECT_EQ(savedFills(), fills);
  EXPECT_EQ(savedCredit(), fills);
}

/// With every rename of the game slowed down, the game is killed once the claim of an achievement has changed one of
/// its two files and not the other. The next start has the claim and its wand both, or neither.
TEST_F(PlayingTest, KilledBetweenTheWritesOfAClaimTheNextStartHasItsRewardIfItHasTheClaim) {
  const Path data = RealGame::DataFolder(realHome.Root());
  // Both helpers read the window's files anew at each call. An achievement without an entry counts
  // as unclaimed.
  const auto isClaimed = [&] {
    const UserDataModel user = FromNrbf<UserDataModel>(Files::Read(data / "Data" / UserDataModel::kFileName));
    const auto found = user.Achievements.find(Beginer_UseMagicWand);
    return found != user.Achievements.end() && found->second->IsClaimed();
  };
  const auto savedWands = [&] {
    const Path file = data / "Data" / MagicItemsModel::kFileName;
    return FromNrbf<MagicItemsModel>(Files::Read(file)).MagicItems.at(GameEnums::SymbolItems::MagicWand);
  };
  // A player who has used three wands, with the files as the game writes them.
  InEarlierRun([&] {
    // The introductions are skipped before the launch. The two saves at the end are explicit,
    // since the copy below takes whatever is on disk when the run is over.
    SkipAchievementIntroductions();
    LaunchToLibrary(*this);
    AdvanceAchievement(Beginer_UseMagicWand, 3);
    state->SaveMagicItems();
    state->SaveUserData();
  });
  // Gives the window's game the same data and config as the twin's, so that both start alike. A
  // recursive copy without an overwrite option throws when a file already exists, so the window's
  // game must not have written these files before.
  for (const auto& [from, to] : {std::pair(folders->Data, data), {folders->Config, realHome / ".config/faceton"}}) {
    std::filesystem::create_directories(to);
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
  }
  // The stock before the claim. What follows is measured against it, so the test does not depend
  // on how many wands a player starts with.
  const std::uint32_t wands = savedWands();

  InEarlierRun([&] {
    Start();
    Click(EnumName(GameEnums::MainMenuTabs::Achievements) + "Tab");
    // The tab scrolls to the achievement that can be claimed.
    const Target claim("Beginer_UseMagicWand/Claim");
    player.WaitFor(claim);
    player.Wait(1);
    // Shows that the window has the button where the twin has it, so the click below, placed by
    // the twin's layout, hits it.
    ExpectAlike(player.CenterOf(claim));
    ASSERT_FALSE(isClaimed());

    RunningProgram strace({"strace", "-f", "-o", "/dev/null", "-e", "trace=rename,renameat,renameat2", "-e",
                           "inject=rename,renameat,renameat2:delay_enter=2000000", "-p",
                           std::to_string(real->Process.Id())});
    Await("strace to attach", [&] { return strace.Output().find("attached") != std::string::npos; });
    // Only the window is clicked; the twin's state stays unclaimed.
    real->Window().Click(InWindow(player.CenterOf(claim)));
    Await("one of the claim's files to change before the other", [&] {
      try {
        // True when exactly one of the two files has changed, whichever lands first: claimed
        // without the wand, or the wand without the claim. Before both writes and after both, the
        // two sides are equal and the wait goes on.
        return isClaimed() != (savedWands() > wands);
      } catch (const std::exception&) {
        return false;
      }
    });
    real->Process.Signal(SIGKILL);
    EXPECT_EQ(real->AwaitExit(), 128 + SIGKILL);
    // Looks again after the kill, since the second file may have landed meanwhile. With both
    // changed, the next start would have nothing to settle.
    ASSERT_NE(isClaimed(), savedWands() > wands) << "killed between the two";
  });

  const size_t libraryStarts = RealGame::LibraryStartsIn(realHome.Root());
  real.emplace(realHome.Root(),
               RealGame::Command{RealGame::kProgram, "--size", fmt::format("{}x{}", kPhone.x, kPhone.y)});
  Await("the library", [&] { return RealGame::LibraryStartsIn(realHome.Root()) > libraryStarts; });
  CloseWindow();
  real->ExpectOrderlyExit();
  // Whichever file landed before the kill, the claim and its wand must both be there after the
  // next start, and the wand once only: a stock of 5 would become 6, not 7.
  EXPECT_TRUE(isClaimed());
  EXPECT_EQ(savedWands(), wands + 1);
}

/// With every rename of the game slowed down, the game is killed once the last fill of an event's picture has landed in
/// its file and before the event has counted it. The next start counts the picture, with its level's reward.
TEST_F(PlayingTest, KilledWhileTheLastFillOfAnEventsPictureSavesTheNextStartCountsItsLevel) {
  const Path data = RealGame::DataFolder(realHome.Root());
  const Path config = realHome / ".config/faceton";
  // A player who has filled all of the event's first picture but one polygon near the middle.
  InEarlierRun([&] {
    MakeReturningPlayer(*this);
    SkipAchievementIntroductions();
    Launch(FACETON_BUILD_DIR "/assets");
    WaitForLibrary(*this);
    const GameEventsManager& events = *GameEventsManager::Instance;
    // The event's levels may arrive some time after the library shows, and its start, end and
    // pictures are read only after that.
    player.WaitUntil("the event", [&] { return events.GetLevelsInStage() > 0; });
    // An event begins a few days into its month, after its banner: until then there is none to play.
    if (!events.IsStarted() || events.IsFinished()) return;
    const std::string key = events.EventDict().nth(0)->first;
    Easel easel(*this);
    easel.Open(key);
    const auto& polygons = AssetImage::Instance->GetImageElements();
    const Vec2 middle = Vec2(kPhone) * Vec2(0.5f, 0.55f);
    // Picks the polygon whose point is nearest to a spot at half the width and 55% of the height,
    // so that the window can later be clicked there. This one stays unfilled.
    const LayerImageItem& last = *std::ranges::min_element(
        polygons, {}, [&](const LayerImageItem& polygon) { return glm::distance(Easel::PointOf(polygon), middle); });
    for (LayerSymbolItem* color : AssetImage::Instance->GetSymbols()) {
      for (LayerImageItem* polygon : Easel::Unfilled(*color)) {
        // The signal carries the polygon itself, so no tap has to hit it, and small ones or those
        // out of view are filled too. Comparing addresses leaves out `last`, which refers to an
        // element of the same picture.
        if (polygon != &last) signals->Fire(ActionLayerImageSignal{polygon->GetCenter(), polygon});
      }
      signals->Fire(UseSymbolSignal{color});
    }
    // The picture is left only when its reveals are over, so that the files copied below come from
    // a picture at rest.
    player.WaitUntil("the reveals end", [] { return !AssetImage::Instance->Fills().IsRevealing(); });
    easel.Leave();
    // Set as the last act of the run, so `notes` is null if the run returned early. It carries the
    // picture, the name under which the event keeps its completed pictures, and the stock of hints
    // before the reward.
    notes = Json::Object{{"key", key},
                         {"completed", events.EventName() + "_completed_images"},
                         {"hints", state->Boosters().at(GameEnums::SymbolItems::Hint)}};
  });
  // The early return ends only the earlier run, so the skip has to be declared here, in the test
  // itself.
  if (notes.IsNull()) GTEST_SKIP() << "No event runs today";
  for (const auto& [from, to] : {std::pair(folders->Data, data), {folders->Config, config}}) {
    std::filesystem::create_directories(to);
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
  }
  const std::string key = notes["key"].AsString();
  // A progress of 1 is the whole picture. The window's file reaches it with the last fill, before
  // the event has taken note.
  const auto isFinishedInItsFile = [&] {
    const Path file = data / "Saves" / (key + ".save");
    return Files::Exists(file) && ProgressEntry(FromNrbf<ProgressRecord>(Files::Read(file))).Progress == 1;
  };
  // Opens the store anew at each call, so that it reads what the window's game has written since
  // the last one. An empty string means that no picture has been counted.
  const auto counted = [&] { return KeyValueStore(config).GetString(notes["completed"].AsString()); };
  const auto savedHints = [&] {
    const Path file = data / "Data" / MagicItemsModel::kFileName;
    return FromNrbf<MagicItemsModel>(Files::Read(file)).MagicItems.at(GameEnums::SymbolItems::Hint);
  };

  InEarlierRun([&] {
    // The last fill is saved at once, as a player's is after a pause.
    SetRemote(GameEnums::RemoteConfigs::runtime_save_progress_timeout, "0");
    Start();
    OpenPicture(key);
    // The colour selected on opening must be the one with the polygon left over. Exactly one is
    // required: none would leave nothing to click, and with two the click would not finish the
    // picture.
    const std::vector<LayerImageItem*> left = Easel::Unfilled(*Inject<ViewerManager>().CurrentSymbol());
    ASSERT_EQ(left.size(), 1u);
    const Vec2 point = Easel::PointOf(*left.front());
    ExpectAlike(point);
    RunningProgram strace({"strace", "-f", "-o", "/dev/null", "-e", "trace=rename,renameat,renameat2", "-e",
                           "inject=rename,renameat,renameat2:delay_enter=2000000", "-p",
                           std::to_string(real->Process.Id())});
    Await("strace to attach", [&] { return strace.Output().find("attached") != std::string::npos; });
    // The window's game is not to be waited for: it is killed in the midst of the finish.
    real->Window().Click(InWindow(point));
    // Waits for the gap between the two writes: the picture is whole in its file while the event's
    // list is still empty. Once the event has counted it, this cannot become true again.
    Await("the picture's file to show it finished before the event counts it", [&] {
      try {
        return isFinishedInItsFile() && counted().empty();
      } catch (const std::exception&) {
        return false;
      }
    });
    real->Process.Signal(SIGKILL);
    EXPECT_EQ(real->AwaitExit(), 128 + SIGKILL);
    // Checked again after the kill, as the count may have landed just before it. The next start
    // would then have nothing to catch up on.
    ASSERT_EQ(counted(), "") << "killed before the event counted it";
  });

  const size_t libraryStarts = RealGame::LibraryStartsIn(realHome.Root());
  real.emplace(realHome.Root(),
               RealGame::Command{RealGame::kProgram, "--size", fmt::format("{}x{}", kPhone.x, kPhone.y)});
  Await("the library", [&] { return RealGame::LibraryStartsIn(realHome.Root()) > libraryStarts; });
  // The library may show before the event has caught up, so the count is awaited on its own. The
  // list must equal the key alone: a picture counted twice would not match.
  Await("the event to count the picture", [&] { return counted() == key; });
  CloseWindow();
  real->ExpectOrderlyExit();
  EXPECT_EQ(counted(), key);
  // Compared with the stock noted before the last fill, so that the reward shows whatever number
  // of hints the player had.
  EXPECT_GT(savedHints(), notes["hints"].AsInteger()) << "the first level gives a hint";
}

TEST_F(PlayingTest, KilledAfterAWandTheWindowsMyWorksTileShowsTheWandsFills) {
  // The kill may come at once, because FillAndSpendAWand returns only after the spent wand is on
  // disk.
  ExpectTheTileAfterAKillToShowTheWandsFills([] {}, [] { return true; }, "my-works-tile-after-a-kill");
}

TEST_F(PlayingTest, AWorkWhoseScreenshotIsCutInHalfShowsItsFillsInTheWindowsMyWorks) {
  RememberTheSameHotPictures();
  InEarlierRun([&] {
    FillAndSpendAWand();
    // Taken before the step back, for the reason that holds at a launch: the count already
    // includes the start of this run.
    const size_t libraryStarts = RealGame::LibraryStartsIn(realHome.Root());
    Click("TopBar/Back");
    Await("the window's library", [&] { return RealGame::LibraryStartsIn(realHome.Root()) > libraryStarts; });
    WaitForMainMenu(*this);
    ClosePopups();
    CloseWindow();
    real->ExpectOrderlyExit();
  });
  const Path screenshot = RealGame::DataFolder(realHome.Root()) / "Screenshots" / "User" /
                          fmt::format("images.images.{}.medium.file", Pictures::kFox);
  Bytes half = Files::Read(screenshot);
  // Keeps the first half of the bytes, so the file still begins as a PNG but ends too early: 10001
  // bytes become 5000. This comes after the game has ended, which could otherwise write the file
  // again, and before the saves are adopted, so that both games meet the same damage.
  half.resize(half.size() / 2);
  Files::Write(screenshot, half);
  AdoptRealSaves();

  Start();
  Click(EnumName(GameEnums::MainMenuTabs::MyWorks) + "Tab");
  WaitForPreviews(*this);
  ExpectAlike(TileOf(Pictures::kFox).In("MyWorksPage"));
  SaveScreen("my-works-tile-of-a-screenshot-cut-in-half", real->Window().Screenshot());
  CloseWindow();
  // The decoder says why as well, in words that depend on where the file was cut.
  EXPECT_EQ(real->AwaitExit(), EXIT_SUCCESS);
  const std::string told = real->Process.Output();
  const std::string damaged =
      fmt::format("The file {} is damaged: its PNG does not decode\n", screenshot.filename().string());
  // Proves that the message appears exactly once. With 300 characters of output and a message of
  // 60, removing it must leave 240: 300 would mean that it is absent, and 180 that it came twice.
  EXPECT_EQ(ReplaceAll(told, damaged, "").size(), told.size() - damaged.size()) << told;
  // The exit is not checked with ExpectOrderlyExit here, as the output is not empty, so a
  // sanitizer's report has to be looked for separately.
  EXPECT_THAT(told, testing::Not(testing::HasSubstr("Sanitizer")));
}

/// With its writes slowed down, the screenshot of the fills before the wand lands after the wand's save.
TEST_F(PlayingTest, KilledAfterAWandSavedBeforeTheScreenshotOfEarlierFillsTheWindowsMyWorksTileShowsTheWandsFills) {
  // The name under which the new screenshot is written before it is renamed to its final one. Its
  // writes can thus be slowed down and its landing recognised.
  const Path screenshot = RealGame::DataFolder(realHome.Root()) / "Screenshots" / "User" /
                          fmt::format("images.images.{}.medium.file.new", Pictures::kFox);
  std::optional<RunningProgram> strace;
  const auto slowDownTheScreenshot = [&] {
    constexpr char kEightSeconds[] = "8000000";
    // -P limits strace to calls that touch this path, so the wand's own save keeps its speed. Each
    // write waits 8 seconds, while renames are only traced. No -o is given, because the trace has
    // to reach the output, where `hasLanded` looks for the rename.
    strace.emplace(std::vector<std::string>{
        "strace", "-f", "-P", screenshot.string(), "-e", "trace=write,rename,renameat,renameat2", "-e",
        fmt::format("inject=write:delay_enter={}", kEightSeconds), "-p", std::to_string(real->Process.Id())});
    Await("strace to attach", [&] { return strace->Output().find("attached") != std::string::npos; });
  };
  bool isWandSaved = false;
  const auto hasLanded = [&] { return strace->Output().find("rename") != std::string::npos; };
  const auto isLandedAfterTheWand = [&] {
    // `exchange` answers false at the first call only, which comes right after the wand's save was
    // seen. A rename already traced by then means that the files landed in the other order, and
    // the test would prove nothing, so it throws.
    if (!std::exchange(isWandSaved, true) && hasLanded()) {
      throw std::runtime_error("The screenshot landed before the wand's save");
    }
    // A missing .new file alone would not do, as it is also missing before the first write.
    // Together with the traced rename it means that the screenshot has taken its final name.
    return hasLanded() && !Files::Exists(screenshot);
  };
  ExpectTheTileAfterAKillToShowTheWandsFills(slowDownTheScreenshot, isLandedAfterTheWand,
                                             "my-works-tile-after-a-late-screenshot");
}

/// Root ignores the modes of folders, so the game is then played by another user: FACETON_PLAYER, or nobody.
class ReadOnlyTest : public PlayingTest {
 public:
  void SetUp() override {
    // An ordinary user is bound by the modes of folders, so `command` stays the plain program.
    if (geteuid() != 0) return;
    const char* name = getenv("FACETON_PLAYER");
    const passwd* user = getpwnam(name ? name : "nobody");
    ASSERT_NE(user, nullptr);
    // setpriv gives up root's user, group and further groups before it runs the game, so that the
    // game meets a read-only folder as an ordinary player does.
    command = {"setpriv", fmt::format("--reuid={}", user->pw_uid), fmt::format("--regid={}", user->pw_gid),
               "--clear-groups", RealGame::kProgram};
    // The test made these folders as root, so the player could not write in them. Each level is
    // handed over by itself, because chown changes only the folder it is given, not what lies
    // inside.
    for (const Path& folder : {realHome.Root(), realHome / ".config", realHome / ".config/faceton", realHome / ".local",
                               realHome / ".local/share", realHome / ".local/state"}) {
      std::filesystem::create_directories(folder);
      ASSERT_EQ(chown(folder.c_str(), user->pw_uid, user->pw_gid), 0);
    }
  }

  // Taking away is done for everybody and giving back for the owner only, who is the player. It
  // applies to all that exists in the window's data folder at that moment; the twin's files are
  // not touched.
  void AllowWrites(bool allow) { RunProgram({"chmod", "-R", allow ? "u+w" : "a-w", data}); }

  /// Waits for the popup that says that the game cannot save, in the window and in the twin, and closes it.
  void CloseFailurePopup(const std::string& screenshot = {}) {
    // Both targets are bound to the prompt, so that a button with the same text elsewhere is not
    // taken. The message is awaited first, since other prompts have the same button.
    const Target ok = Target::WithText(LocalizationManager::GetValue("ok")).In("SystemPrompt");
    player.WaitFor(Target::WithText(LocalizationManager::GetValue("error_message_cantsave")).In("SystemPrompt"));
    ExpectAlike(player.CenterOf(ok));
    if (!screenshot.empty()) SaveScreen(screenshot, real->Window().Screenshot());
    Click(ok);
  }

  RealGame::Command command{RealGame::kProgram};
  const Path data = RealGame::DataFolder(realHome.Root());
};

TEST_F(ReadOnlyTest, FillsThatAReadOnlyFolderRefusedAreWrittenAtTheQuitOnceTheFolderTakesThemAgain) {
  InEarlierRun([&] {
    Start(command);
    OpenPicture(Pictures::kFox);
    AllowWrites(false);
    // The twin's counterpart of the read-only folder: its own data folder is on a disk that is
    // full, so that both games fail to save and show the same popup.
    std::optional<FaultyDisk> disk(folders->Data.native());
    disk->FillUp();
    // One fill is enough to meet the refusal. The other 2 follow once the popup is closed, so the
    // quit has to write fills from before and after it, 3 in all.
    for (const int index : Fill(1)) notes.Add(index);
    CloseFailurePopup("read-only-folder-window");
    for (const int index : Fill(kFills - 1)) notes.Add(index);
    const size_t libraryStarts = RealGame::LibraryStartsIn(realHome.Root());
    Click("TopBar/Back");
    Await("the window's library", [&] { return RealGame::LibraryStartsIn(realHome.Root()) > libraryStarts; });
    // Both disks must take writes again before the signal, because the save at the quit is the one
    // under test.
    AllowWrites(true);
    disk.reset();
    real->Process.Signal(SIGTERM);
    EXPECT_EQ(real->AwaitExit(), EXIT_SUCCESS);
    TakeExceptions();
  });
  AdoptRealSaves();
  const std::vector<int> filled = NotedFills();
  // The comparison below needs all of the fills noted; with an empty list an empty picture would
  // pass.
  ASSERT_EQ(filled.size(), kFills);

  Easel easel(*this);
  easel.Open(Pictures::kFox);
  EXPECT_THAT(easel.Filled(), UnorderedElementsAreArray(filled));
}

TEST_F(ReadOnlyTest, AWorkDeletedWhileTheFolderIsReadOnlyIsDeletedAtTheQuitOnceTheFolderTakesWritesAgain) {
  const Path work = data / "Saves" / (std::string(Pictures::kFox) + ".save");
  InEarlierRun([&] {
    Start(command);
    OpenPicture(Pictures::kFox);
    Fill(kFills);
    const size_t libraryStarts = RealGame::LibraryStartsIn(realHome.Root());
    Click("TopBar/Back");
    Await("the window's library", [&] { return RealGame::LibraryStartsIn(realHome.Root()) > libraryStarts; });
    WaitForMainMenu(*this);
    ClosePopups();
    Click(EnumName(GameEnums::MainMenuTabs::MyWorks) + "Tab");
    const Target tile = TileOf(Pictures::kFox).In("MyWorksPage");
    player.WaitFor(tile);
    player.Settle(1);
    // The window is held at the twin's coordinates, so the tile must first be seen to stand in the
    // same place in both.
    ExpectAlike(player.CenterOf(tile));

    AllowWrites(false);
    std::optional<FaultyDisk> disk(folders->Data.native());
    disk->FillUp();
    constexpr double kHeldSeconds = 1;
    // Both games get a press of the same length, one after the other, which opens the menu with
    // the delete button in each.
    real->Window().Hold(InWindow(player.CenterOf(tile)), kHeldSeconds);
    player.LongTap(tile, kHeldSeconds);
    Click(Target::WithText(LocalizationManager::GetValue("delete_button")));
    Click(Target::WithText(LocalizationManager::GetValue("ok")).In("SystemPrompt"));
    CloseFailurePopup("read-only-deletion-window");
    // The file must have outlived the refused deletion. Otherwise its absence after the quit would
    // not show that the quit deleted it.
    ASSERT_TRUE(Files::Exists(work));
    AllowWrites(true);
    disk.reset();
    real->Process.Signal(SIGTERM);
    EXPECT_EQ(real->AwaitExit(), EXIT_SUCCESS);
    TakeExceptions();
  });
  // Looked at before the saves are adopted and the twin starts, so that the deletion is the work
  // of the window's game. The twin's start then shows that the work does not come back from other
  // saved data.
  EXPECT_FALSE(Files::Exists(work));
  AdoptRealSaves();
  Launch(FACETON_BUILD_DIR "/assets");
  WaitForMainMenu(*this);
  player.Wait(1);
  EXPECT_FALSE(state->IsImageWorkedOn(Pictures::kFox)) << "the work stays deleted";
}

TEST_F(PlayingTest, TheWindowShowsTheSplashFromTheMomentItMaps) {
  StartWindow();
  // The window is captured before the twin is launched. The twin is then brought to its splash,
  // and the earlier picture is compared with it, so the window may move on in the meantime.
  const Bitmap first = real->FirstLook();
  SaveScreen("window-first-look", first);
  Launch(FACETON_BUILD_DIR "/assets");
  player.WaitUntil("the splash", [] {
    // The splash may not exist yet when the wait begins, and a null answer means to go on waiting.
    const UISplashScreen* const cover = Injected<UISplashScreen>();
    return cover && cover->IsVisible();
  });
  EXPECT_TRUE(IsLikeTwin(first)) << "see build/screens/window-first-look.png";
  Await("the game's icon", [&] { return real->Window().IconSize() == IVec2(128); });
  CloseWindow();
  real->ExpectOrderlyExit();
}

TEST_F(PlayingTest, TheWindowFollowsTheWheelAResizeAndMinimising) {
  Start();
  OpenPicture(Pictures::kFox);
  Fill(1);
  const Vec2 pointer(100.5f, 600.5f);
  const Vec2 elsewhere(400, 400);

  // Window and twin get the same notch at the same point, since the zoom may depend on where the
  // pointer is. The comparison is made at another point, which moves if the zoom or its centre
  // differs.
  real->Window().TurnWheel(InWindow(pointer));
  player.Wheel(pointer, 1);
  ExpectAlike(elsewhere);

  const IVec2 wide(1000, 800);
  real->Window().Resize(wide);
  // The twin has no window that could tell it the new size, so it is told here. Layout and later
  // clicks then agree again.
  SetWindowSize(wide);
  ExpectAlike(elsewhere);
  Click("TopBar/Zoom");
  ExpectAlike(elsewhere);

  // Long after the first fill, whose own save would take in one that followed at once.
  Fill(1);
  const Path index = RealGame::DataFolder(realHome.Root()) / "Data/ProgressImages.save";
  // The bytes are kept from just before minimising, and a difference afterwards shows a save. The
  // fill above gives the game something new to write; without it the file could stay the same.
  const Bytes saved = Files::Read(index);
  real->Window().Minimize();
  Await("the save on minimising", [&] { return Files::Read(index) != saved; });
  real->Window().Restore();
  // A fill after the restore shows that the window draws and takes clicks again.
  Fill(1);
  CloseWindow();
  real->ExpectOrderlyExit();
}

TEST_F(PlayingTest, TheTutorialsZoomStepsTakeThreeNotchesAndItsLastZoomOutShowsThePictureAsItOpened) {
  Start();
  Click("LibraryPage/SettingsButton");
  Click("Settings/Tutorial");
  player.WaitUntil("the tutorial's first step", [this] { return player.Sees("UITutorialMenu/Card"); });
  const Vec2 card = player.CenterOf("UITutorialMenu/Card");
  const Vec2 middle = Vec2(kPhone) / 2.0f;
  // Across the way that the hand's fingers move.
  const Vec2 besideTheHand = middle + Vec2(120, 160);
  // Turns three notches in the direction of the sign, 1 for zooming in and -1 for out, and
  // compares after each one, so that a difference shows at the notch that caused it. The card is
  // compared last, when the step should be done.
  const auto turn = [&](float way) {
    for (int notch = 0; notch < 3; ++notch) {
      way > 0 ? real->Window().TurnWheel(InWindow(middle)) : real->Window().TurnWheelBack(InWindow(middle));
      player.Wheel(middle, way);
      ExpectAlike(besideTheHand);
    }
    ExpectAlike(card);
  };
  // Once the camera rests: a notch during the opening zoom would stop it at another size.
  ExpectAlike(besideTheHand);
  ExpectAlike(card);
  turn(1);
  SaveScreen("tutorial-window-zoomed-in", real->Window().Screenshot());
  ASSERT_THAT(player.TextOf("UITutorialMenu/Card"), testing::StartsWith("Step 2"));
  turn(-1);
  ASSERT_THAT(player.TextOf("UITutorialMenu/Card"), testing::StartsWith("Step 3"));

  // Where the picture shows farthest from the hand: the window's camera rests once it looks as the twin's there.
  const auto awayFrom = [](Vec2 point) {
    const std::array corners{Vec2(kPhone) * Vec2(0.25f, 0.4f), Vec2(kPhone) * Vec2(0.75f, 0.4f),
                             Vec2(kPhone) * Vec2(0.25f, 0.7f), Vec2(kPhone) * Vec2(0.75f, 0.7f)};
    return *std::ranges::max_element(corners, {}, [&](Vec2 corner) { return glm::distance(corner, point); });
  };
  for (int step = 3; step <= 8; ++step) {
    // The hand shows where to touch, so its position is read anew in each step, before the click
    // moves the tutorial on.
    const Vec2 fingertip = Target("Gesture").Matches().at(0)->Transform().Position();
    ExpectAlike(awayFrom(fingertip));
    Click(fingertip, card);
    ExpectAlike(card);
  }
  // The numbers that the next steps ask for.
  const Rect inView{Vec2(kPhone) * Vec2(0.1f, 0.3f), Vec2(kPhone) * Vec2(0.9f, 0.8f)};
  for (const int number : {3, 4}) {
    // Numbers start at 1 and the list at 0, so 3 and 4 are found at 2 and 3. Polygons outside the
    // inner part of the screen are passed over, as they may be hidden or cut off there.
    for (const LayerImageItem* polygon : Easel::Unfilled(*AssetImage::Instance->GetSymbols().at(number - 1))) {
      if (inView.Contains(Easel::PointOf(*polygon))) ExpectAlike(Easel::PointOf(*polygon));
    }
  }
  SaveScreen("tutorial-window-zoomed-out", real->Window().Screenshot());
}

TEST_F(PlayingTest, ALinkOpenedWhileTheGameRunsRevealsItsPictureInThatGame) {
  const std::string hidden = "1767225600202";
  const std::string link = "facetonart://open?id=" + hidden + "&type=mail";
  Start();
  // A second process with the same home and the link as its argument. It must end by itself,
  // successfully and silently, while the first game stays open and shows the picture.
  RealGame opener(realHome.Root(), {RealGame::kProgram, link});
  EXPECT_EQ(opener.AwaitExit(), EXIT_SUCCESS);
  EXPECT_EQ(opener.Process.Output(), "");

  // The game announces the picture, and its button leads to it in the bonus pictures.
  Inject<AppLinks>().OnLinkReceived.Raise(link);
  Click("HiddenImage/View");
  player.WaitFor(TileOf(hidden));
  WaitForPreviews(*this);
  ExpectAlike(player.CenterOf(TileOf(hidden)));
  CloseWindow();
  real->ExpectOrderlyExit();

  std::vector<std::string> opened;
  // The journal holds one JSON object for each event, a line apiece. Only the events of opened
  // links are kept, and the picture must be among them.
  for (const std::string& line : Split(Trim(Files::ReadText(RealGame::JournalOf(realHome.Root()))), '\n')) {
    const Json event = Json::Parse(line);
    if (event["event"].AsString() == "app_deeplink_open")
      opened.push_back(event["parameters"]["picture_id"].AsString());
  }
  EXPECT_THAT(opened, testing::Contains(hidden));
}

TEST_F(PlayingTest, AMailThatTheDesktopCannotOpenIsToldInTheWindow) {
  const Path programs = realHome / "programs";
  // Stands in for the desktop's opener: it complains and ends with status 3, which the game must
  // report at the end of this test.
  Files::Write(programs / "xdg-open",
               "#!/bin/sh\necho \"xdg-open: no method available for opening '$1'\" >&2\nexit 3\n");
  std::filesystem::permissions(programs / "xdg-open", std::filesystem::perms::owner_exec,
                               std::filesystem::perm_options::add);
  SetRemote(GameEnums::RemoteConfigs::mail_support, "help@a.example");
  // The twin does not run the script, so its session is told to fail in the same way.
  session->ProgramsFail = true;
  // The folder goes first in PATH, so that its xdg-open is found before one that the machine may
  // have. The rest of PATH is kept for other programs.
  Start({"env", "PATH=" + programs.string() + ":" + std::getenv("PATH"), RealGame::kProgram});

  Click("LibraryPage/SettingsButton");
  Click("Settings/Help");
  player.WaitFor("SystemPrompt/Button0");
  player.Settle(1);
  ExpectAlike(player.CenterOf("SystemPrompt/Panel"));
  SaveScreen("real-link-refused", real->Window().Screenshot());
  Click("SystemPrompt/Button0");
  CloseWindow();
  real->ExpectOrderlyExit("error: xdg-open failed with exit status 3: xdg-open mailto:help@a.example");
}

/// Builds the content with one more picture, as the keeper of a content server would.
void PublishPicture(const Path& root, const std::string& key) {
  std::filesystem::copy(FACETON_SOURCE_DIR "/content", root / "content", std::filesystem::copy_options::recursive);
  std::filesystem::copy(FACETON_BUILD_DIR "/content-ledger.json", root);
  Json catalogue = Json::Parse(Files::ReadText(root / "content/catalogue.json"));
  catalogue.Add(Json::Object{{"key", key}, {"drawing", "fox"}, {"categories", Json::Array{"animals"}}});
  Files::Write(root / "content/catalogue.json", catalogue.Text());

  // The last argument keeps a value that is already set, so whoever runs the tests can choose
  // another cache.
  setenv("FACETON_CONTENT_CACHE", FACETON_BUILD_DIR "/content-cache", false);
  RunProgram({FACETON_BUILD_DIR "/faceton-content", "--source", root / "content", "--out", root});
}

TEST_F(PlayingTest, APictureThatDoesNotShipComesFromNginxAndStaysWithoutIt) {
  const std::string key = "1767225699000";
  const TemporaryFolder published;
  PublishPicture(published.Root(), key);
  std::optional<Nginx> nginx(published / "server");
  const std::string url = nginx->Url();

  // Used for both starts, so that they differ in nothing but the server. The twin learns of it
  // through its settings, and the window through its argument.
  const auto start = [&] {
    SetRemote(GameEnums::RemoteConfigs::start_picture_order, key);
    Inject<ServiceSettings>().ContentServers = {url};
    Start({RealGame::kProgram, "--server", url});
  };
  const auto filled = PlayAndQuit(key, start, [this] { CloseWindow(); });
  // Status 200 for a path with the key shows that the picture came from nginx and was not already
  // in the game.
  EXPECT_THAT(nginx->AccessLog(), testing::ContainsRegex("GET /db/[^ ]*" + key + "[^ ]* HTTP/1.1\" 200"));

  // From here nothing answers at the address, though `start` still names it. The picture and its
  // fills must come from what the first run kept.
  nginx.reset();
  start();
  ExpectToContinue(key, filled);
}

/// A test authority and the certificates for this machine that the journeys need, made afresh for each run.
struct Certificates {
  Certificates() {
    // Adds what the three requests have in common. -nodes leaves the keys without a passphrase, so
    // that a server can load them without anybody to type one.
    const auto newKey = [](std::vector<std::string> command) {
      command.insert(command.end(), {"-newkey", "ed25519", "-nodes", "-subj", "/CN=127.0.0.1", "-days", "2"});
      RunProgram(command);
    };
    newKey({"openssl", "req", "-x509", "-keyout", folder / "authority.key", "-out", Authority});
    newKey({"openssl", "req", "-keyout", Signed.Key, "-out", folder / "signed.csr"});
    Files::Write(folder / "signed.ext", "subjectAltName = IP:127.0.0.1\n");
    RunProgram({"openssl", "x509", "-req", "-in", folder / "signed.csr", "-CA", Authority, "-CAkey",
                folder / "authority.key", "-days", "2", "-extfile", folder / "signed.ext", "-out", Signed.Certificate});
    // Signed with its own key, for the same address: it differs from the good one in that the
    // authority does not vouch for it.
    newKey({"openssl", "req", "-x509", "-keyout", Unsigned.Key, "-out", Unsigned.Certificate});
  }

  // Must stay the first member: the paths below are built from it, and members are initialised in
  // the order of their declaration.
  TemporaryFolder folder;
  Path Authority = folder / "authority.pem";
  Nginx::Tls Signed{folder / "signed.pem", folder / "signed.key"};
  Nginx::Tls Unsigned{folder / "unsigned.pem", folder / "unsigned.key"};
};

TEST_F(PlayingTest, PicturesComeOverHttpsFromAServerThatATrustedAuthoritySignedAndFromNoOther) {
  const std::string key = "1767225699000";
  const TemporaryFolder published;
  PublishPicture(published.Root(), key);
  const Certificates certificates;
  Nginx nginx(published / "server", certificates.Signed);
  LoopbackServer impostor(certificates.Unsigned.Certificate, certificates.Unsigned.Key);

  SetRemote(GameEnums::RemoteConfigs::start_picture_order, key);
  // The impostor comes first, so that both games have to turn it down before they reach the right
  // server. The window gets the same order and authority through its arguments.
  Inject<ServiceSettings>().ContentServers = {impostor.Url(), nginx.Url()};
  Inject<HttpClient>().TrustedAuthorities = certificates.Authority;
  Start({RealGame::kProgram, "--server", impostor.Url(), "--server", nginx.Url(), "--trust", certificates.Authority});
  OpenPicture(key);
  Fill(1);
  CloseWindow();

  EXPECT_EQ(real->AwaitExit(), EXIT_SUCCESS);
  EXPECT_THAT(nginx.AccessLog(), testing::ContainsRegex("GET /db/[^ ]*" + key + "[^ ]* HTTP/1.1\" 200"));
  // The connection is refused during the handshake, before a request is sent, so the impostor must
  // not have seen a single path.
  EXPECT_THAT(impostor.Targets(), testing::IsEmpty());
  const std::string output = real->Process.Output();
  EXPECT_THAT(output, testing::HasSubstr(fmt::format("error: Refused {}/db/servers: SSL certificate problem: "
                                                     "self-signed certificate",
                                                     impostor.Url())));
  // The refusal is expected, which is why the output is checked here and not by ExpectOrderlyExit.
  // An error about anything else, such as the signed server, fails the test.
  for (const std::string& line : Split(output, '\n')) {
    if (line.find("error: ") != std::string::npos) EXPECT_THAT(line, testing::HasSubstr("Refused " + impostor.Url()));
  }
}

}  // namespace
}  // namespace Kavento::Faceton
