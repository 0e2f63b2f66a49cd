/*
 * Plays a timed event from its start window through goals, rewards and stages to its end, and
 * checks the counts on screen against the stored boosters and progress. Helpers either colour an
 * event picture on the easel, with its salute and reward windows, or report it finished straight
 * to the events manager. Two tests look at what the disk holds at each moment of a finish, where a
 * picture's progress and its rewards have to agree. Work inside InEarlierRun belongs to a run of
 * its own, and what later code needs from it is handed over in notes.
 */
#include "engagement/events/game_events_manager.h"
#include "engagement/events/ui_game_event_box.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "library_ui/library/category_ids.h"
#include "shell/config/game_config.h"
#include "state/runtime_game_config.h"
#include "support/faulty_disk.h"
#include "support/game/easel.h"
#include "support/game/engagement_steps.h"
#include "support/game/finish_steps.h"
#include "support/game/menu_steps.h"
#include "support/game/save_moments.h"
#include "support/temporary_folder.h"
#include "toolkit/overlay/ui_blackout_image.h"
#include "toolkit/theme/theme.h"

namespace Kavento::Faceton {
namespace {

using namespace testing;
using enum GameEnums::SymbolItems;

// A limit and not a delay: the wait ends as soon as the strip shows, which is after the replay.
constexpr double kLongestReplay = 40;

/// June's event has three stages of four pictures, with goals at the first, second and fourth.
class GameEventJourney : public GameTest {
 protected:
  static GameEventsManager& Events() { return *GameEventsManager::Instance; }
  // The index is a place in the event's dictionary and must be below its size. With four pictures
  // to a stage, 0 to 3 are the first stage and 11 is the last picture of the third.
  static std::string Picture(int index) { return Events().EventDict().nth(index)->first; }

  void LaunchToStartWindow() {
    KeepFinishUndisturbed(*this);
    MakeReturningPlayer(*this);
    SkipAchievementIntroductions();
    Launch();
    WaitForMainMenu(*this);
    player.WaitFor("GameEventStarted/Title");
  }

  // The end is not included: 4 and 11 finish pictures 4 to 10 and leave 11 to be coloured. No
  // picture is opened, so no finish screen comes up.
  void CompleteElsewhere(int first, int end) {
    for (int index = first; index < end; ++index) Events().FinishImage(Picture(index));
  }

  void FinishAndSkipSalute() {
    easel.FillToTheEnd();
    player.Tap("Salute/Skip");
    player.WaitFor("EventStrip", kLongestReplay);
  }

  void Colour(int index) {
    easel.Open(Picture(index));
    FinishAndSkipSalute();
  }

  void TakeReward(const std::string& description) {
    player.WaitFor(Target::WithText(description).In("GameEventAwards"));
    player.Tap("GameEventAwards/Ok");
    WaitForFinishScreen(*this);
    player.Wait(0.5);
  }

  // Counts what is there at this moment without waiting, so callers first wait for the strip to
  // settle.
  int OpenBoxes() {
    return std::ssize(Target::Of<UIGameEventBox>(&UIGameEventBox::IsOpened).In("EventStrip").Matches());
  }

  Easel easel{*this};
};

TEST_F(GameEventJourney, RunsFromItsBannerToItsEndAndTheNextStartsClean) {
  InEarlierRun([&] {
    // The reward's picture is shown in colour all the same.
    SetRemote(GameEnums::RemoteConfigs::bw_preview, "1");
    LaunchToStartWindow();
    EXPECT_EQ(player.TextOf("GameEventStarted/Title"), "Blue Lagoon has begun!");
    player.Tap("GameEventStarted/Ok");
    OpenCategory(*this, CategoryIds::kNewImages);
    player.Tap(player.WaitFor("TopBanners/ColorNow/Action", 40));
    EXPECT_EQ(player.TextOf("EventProgress/Count"), "0/4");
    EXPECT_THAT(player.TextOf("EventHeader/Countdown"), StartsWith("Ends in 12d"));

    OpenPictureFromMenu(*this, Picture(0));
    easel.WaitForPicture();
    easel.Finish();
    // The strip still shows the old count here; it moves to 1/4 once the reward has been taken.
    EXPECT_EQ(player.TextOf("EventStrip/Count"), "0/4");
    player.WaitFor(Target::WithText("You reached goal 1 of 3").In("GameEventAwards"));
    EXPECT_THAT(PrizePages(*this), ElementsAre("Picture", "Hint"));
    EXPECT_EQ(PrizePictureSize(*this),
              Inject<GameConfig>().GetScreenshotsResolution(GameEnums::DevicePower::MEDIUM, false));
    EXPECT_FALSE(player.WaitFor("Prizes/Picture").GetComponentInChildren<RawImage>()->IsGray());
    TakeReward("You reached goal 1 of 3");
    EXPECT_EQ(player.TextOf("EventStrip/Count"), "1/4");
    EXPECT_EQ(OpenBoxes(), 1);
    EXPECT_EQ(state->Boosters().at(Hint), 3u + 1);
    EXPECT_TRUE(state->IsUnlockedImage(Events().GetLevel(1, 0)->RewardImage));

    player.Tap("WinMenu/Back");
    WaitForMainMenu(*this);
    player.Tap("HiddenImage/Close");
    player.Tap("GameEventTutorial/Close");
    WaitForLibrary(*this);

    CompleteElsewhere(1, 2);
    Colour(2);
    WaitForFinishScreen(*this);
    player.WaitFor(Target::WithText("3/4").In("EventStrip"));
    EXPECT_FALSE(player.Sees("GameEventAwards/Ok")) << "the third picture reaches no goal";
    // The bar gives each goal an equal third although the goals are at 1, 2 and 4 pictures. Three
    // pictures are halfway from the second goal to the third, hence 2.5 of 3, about 0.83.
    EXPECT_NEAR(player.WaitFor("EventStrip/Bar").GetComponent<Slider>()->Value(), 2.5f / 3, 0.001f);

    Colour(3);
    TakeReward("You finished stage 1 of 3");
    player.Wait(4);
    EXPECT_EQ(player.TextOf("EventStrip/Count"), "0/4");
    EXPECT_EQ(OpenBoxes(), 0);
    EXPECT_EQ(player.FindAll("EventStrip/Box/Body").size(), 3u);

    CompleteElsewhere(4, 11);
    Colour(11);
    TakeReward("You finished stage 3 of 3");
    player.WaitFor(Target::WithText("You completed Blue Lagoon!"));
    player.Settle();
    player.Screenshot("engagement-event-strip-completed");

    easel.Open(Picture(11), GameEnums::ImageColoringMode::Restart);
    FinishAndSkipSalute();
    player.Wait(4);
    EXPECT_FALSE(player.Sees("GameEventAwards/Ok")) << "colouring it again wins nothing";
    easel.Leave();
    player.Tap("HiddenImage/Close");
    player.Tap("GameEventCompleted/Ok");
    WaitForLibrary(*this);

    SetLocalTime(*this, DateTime(2026, 7, 1));
    player.Tap("GameEventFinishedAllCompleted/Ok");
    EXPECT_FALSE(player.Sees("EventHeader"));
    // The three stages add 18 hints to the 3 at the start, which makes 21, and 6 wands, which
    // makes 9. The nine completed steps are three goals in each of three stages.
    EXPECT_EQ(state->Boosters().at(Hint), 3u + 3 * (1 + 2 + 3));
    EXPECT_EQ(state->Boosters().at(MagicWand), 3u + 1 + 2 + 3);
    EXPECT_THAT(AnalyticsEventNames(),
                AllOf(Contains("app_event_started").Times(1), Contains("app_event_ended").Times(1),
                      Contains("app_step_completed").Times(9)));
  });

  // A new run on the data that the earlier one left: the next event must start at 0/4 while the
  // hints won before remain.
  SetLocalTime(*this, DateTime(2026, 7, 4, 9));
  SetRemote(GameEnums::RemoteConfigs::daily_reward_boosters, "3-0");
  LaunchToStartWindow();
  EXPECT_EQ(player.TextOf("GameEventStarted/Title"), "Summer Skies has begun!");
  player.Tap("GameEventStarted/Ok");
  EXPECT_EQ(player.TextOf("EventProgress/Count"), "0/4");
  EXPECT_EQ(state->Boosters().at(Hint), 3u + 3 * (1 + 2 + 3));
}

TEST_F(GameEventJourney, AKillAnywhereInTheFinishOfALevelsPictureLeavesTheLevelWithItsRewardsOrNeither) {
  InEarlierRun([&] {
    LaunchToStartWindow();
    player.Tap("GameEventStarted/Ok");
    const std::uint32_t hints = state->Boosters().at(Hint);
    easel.Open(Picture(0));
    // Starts after the picture is open, so that only the saves of its finish are recorded.
    SaveMoments moments(*folders);
    FinishAndSkipSalute();
    const int count = moments.Stop();
    ASSERT_GT(state->Boosters().at(Hint), hints);

    std::set<std::string> outcomes;
    for (int moment = 0; moment < count; ++moment) {
      outcomes.insert(fmt::format("[{}] done, {} hints",
                                  moments.Setting(moment, Events().EventName() + "_completed_images"),
                                  moments.Read<MagicItemsModel>(moment).MagicItems.at(Hint)));
    }
    // The set folds equal moments together, so exactly two outcomes may remain, and both must
    // occur. A moment with the picture done but the old number of hints, or the reverse, would add
    // a third and fail.
    EXPECT_THAT(outcomes,
                UnorderedElementsAre(fmt::format("[] done, {} hints", hints),
                                     fmt::format("[{}] done, {} hints", Picture(0), state->Boosters().at(Hint))));
  });
}

/// A kill at each step of the disk from the last fill of a level's picture to the end of its saves, and then a start:
/// the event counts the picture that the player finds finished, with the level's rewards, and counts nothing else.
TEST_F(GameEventJourney, KilledWhileALevelsPictureSavesTheNextStartCountsThePictureThatItFindsFinished) {
  TemporaryFolder copies;
  InEarlierRun([&] {
    // The last fill is saved at once, as a player's would be after a pause, so that the picture's file may show it
    // finished before the event has counted it.
    SetRemote(GameEnums::RemoteConfigs::runtime_save_progress_timeout, "0");
    LaunchToStartWindow();
    player.Tap("GameEventStarted/Ok");
    const std::uint32_t hints = state->Boosters().at(Hint);
    easel.Open(Picture(0));
    // Filled before the disk is watched, so that the copies begin with the last fill.
    easel.FillAllBut(1);
    int moments = 0;
    {
      FaultyDisk disk;
      disk.Watch([&](const Path& file) {
        // Copies the whole home at each reported step into a folder named by its number. The count
        // goes up after use, so 5 copies are folders 0 to 4, as the loop below expects. Files
        // directly in the state folder trigger none.
        if (file.parent_path() != home / "state") CopyFolder(home.Root(), copies / std::to_string(moments++));
      });
      FinishAndSkipSalute();
      TakeReward("You reached goal 1 of 3");
      easel.Leave();
      WaitForMainMenu(*this);
    }
    notes = Json::Object{};
    notes.Set("moments", moments);
    notes.Set("key", Events().EventName() + "_completed_images");
    notes.Set("unfinished", fmt::format("unfinished, [] done, {} hints", hints));
    notes.Set("finished", fmt::format("finished, [{}] done, {} hints", Picture(0), state->Boosters().at(Hint)));
    notes.Set("picture", Picture(0));
  });
  // A copy is needed, because each start below overwrites notes with a plain true or false.
  const Json run = notes;
  const std::string picture = run["picture"].AsString();

  std::map<std::string, std::vector<int>> outcomes;
  for (int moment = 0; moment < run["moments"].AsInteger(); ++moment) {
    ReplaceHome(copies / std::to_string(moment));
    InEarlierRun([&] {
      Launch();
      WaitForMainMenu(*this);
      // The main menu may be there before the event has its levels, and reading the outcome that
      // early could miss what the start counts.
      player.WaitUntil("the event", [] { return Events().GetLevelsInStage() > 0; });
      notes = state->ImageCompletePercent(picture) == 1;
    });
    // What the start counted is on disk, as the next start finds it.
    const std::uint32_t hints =
        FromNrbf<MagicItemsModel>(Files::Read(folders->Data / "Data" / MagicItemsModel::kFileName)).MagicItems.at(Hint);
    // The outcome is the key and its moments are the value, so a failure prints which copies led
    // to an unexpected outcome.
    outcomes[fmt::format("{}, [{}] done, {} hints", notes.AsBool() ? "finished" : "unfinished",
                         KeyValueStore(folders->Config).GetString(run["key"].AsString()), hints)]
        .push_back(moment);
  }
  EXPECT_THAT(outcomes, UnorderedElementsAre(Key(run["unfinished"].AsString()), Key(run["finished"].AsString())));
}

TEST_F(GameEventJourney, TheHelpDrawsTheGiftsThatTheEventCardShows) {
  LaunchToStartWindow();
  player.Tap("GameEventStarted/Ok");
  player.WaitFor("EventHeader/EventProgress/Box/Body");
  // Each box by its goal, whether that shows, and the colour of its body.
  const auto gifts = [this](const std::string& card) {
    std::vector<std::tuple<std::string, float, Color>> looks;
    for (GameObject* body : player.FindAll(card + "/Box/Body")) {
      const Text& goal = *body->Find("Goal")->GetComponent<Text>();
      looks.emplace_back(goal.GetText(), goal.Alpha(), body->GetComponent<Image>()->GetColor());
    }
    return looks;
  };
  const auto shown = gifts("EventHeader/EventProgress");
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(std::get<0>(shown[1]), "2");

  player.Tap("EventHeader/Info");
  player.WaitFor("GameEventTutorial/Ok");
  player.Settle(1);
  player.Screenshot("event-help-card");
  EXPECT_EQ(gifts("GameEventTutorial/EventCard"), shown);
  const Rect card = player.WaitFor("GameEventTutorial/EventCard").Transform().WorldRect();
  const Rect arrow = player.WaitFor("GameEventTutorial/Next").Transform().WorldRect();
  // The gap is measured in screen pixels, so the gutter is scaled, with half a unit allowed for
  // rounding: a gutter of 16 at scale 2 would need 31.
  EXPECT_GE(arrow.min.x - card.max.x, (Theme::kGutter - 0.5f) * Canvas::ScaleFactor()) << "the arrow stands clear";
  player.Tap("GameEventTutorial/Ok");
  player.Settle(1);
  player.Screenshot("event-help-gift");
  const auto gift = gifts("GameEventTutorial");
  ASSERT_EQ(gift.size(), 1u);
  // The single gift on this page has to match the first box of the card in colour; its goal and
  // alpha are not compared.
  EXPECT_EQ(std::get<2>(gift[0]), std::get<2>(shown[0]));
}

TEST_F(GameEventJourney, AnUnfinishedEventClosesAndASwipedRewardLetsTheFinishScreenGoOn) {
  LaunchToStartWindow();
  player.Back();
  Colour(0);
  // Throws the reward window aside instead of pressing Ok. The finish screen must still come, and
  // the dark overlay must lift, before the picture is left.
  player.Fling("GameEventAwards/Title", {700, 0});
  WaitForFinishScreen(*this);
  player.WaitUntil("the overlay to lift", [] { return !Inject<UIBlackoutImage>().IsShown(); });

  easel.Leave();
  WaitForLibrary(*this);
  SetLocalTime(*this, DateTime(2026, 7, 1));
  player.Tap("GameEventFinishedNotAllCompleted/Ok");
}

}  // namespace
}  // namespace Kavento::Faceton
