/*
 * Checks how a game event is chosen from a list, how its pictures fill levels and stages, and what
 * is rewarded and saved on the way. Announce hands a list of events to the state and the manager,
 * which picks one; FinishImage then counts pictures for that event and gives the rewards of a
 * level once it is full. Several tests read the saved files instead of memory, because the
 * progress has to survive the game being killed. Announcing again stands for a new list arriving
 * while the game runs.
 */
#include "engagement/events/game_events_manager.h"

#include "engagement/achievements/achievement_manager.h"
#include "engagement/engagement_test.h"
#include "support/game/save_moments.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton {
namespace {

using namespace testing;

/// Two stages of two levels of two pictures, "NAME1" to "NAME8". Level n gives n hints and the picture "prizeN".
std::shared_ptr<GameEventModel> MakeEvent(const std::string& name, double startsInDays, double endsInDays) {
  auto event = std::make_shared<GameEventModel>();
  event->EventName = name;
  event->DateStart = DateTime::Now().AddDays(startsInDays);
  // The banner starts a day early, so an event that begins in half a day is already being
  // announced, while one that begins in five days is not.
  event->BannerShowStart = event->DateStart.AddDays(-1);
  event->DateFinish = DateTime::Now().AddDays(endsInDays);
  event->LevelsInStage = 2;
  for (int i = 0; i < 8; ++i) {
    auto image = std::make_shared<ImageModel>();
    image->Key = name + std::to_string(i + 1);
    // For i = 5 the picture is NAME6 in stage 2, goal 1, so its level has the key "2-1" and gives
    // prize3 and 3 hints. The two pictures of a level write the same entry twice.
    image->Stage = i / 4 + 1;
    image->Goal = i / 2 % 2 + 1;
    event->Images[image->Key] = image;
    const int level = i / 2 + 1;
    event->Levels[fmt::format("{}-{}", image->Stage, image->Goal)] = std::make_shared<GameEventModel::Level>(
        GameEventModel::Level{.RewardImage = fmt::format("prize{}", level), .RewardHintCount = level});
  }
  return event;
}

class GameEventsManagerTest : public EngagementTest {
 protected:
  void Announce(std::vector<std::shared_ptr<GameEventModel>> list) {
    const auto model = std::make_shared<GameEventsModel>();
    for (const auto& event : list) model->GameEvents[event->EventName] = event;
    state->SetGameEvents(model);
    events->Initialize(model);
  }

  std::uint32_t Hints() { return state->Boosters()[GameEnums::SymbolItems::Hint]; }
};

TEST_F(GameEventsManagerTest, ChoosesTheRunningEventElseTheLastThatEnded) {
  const auto broken = MakeEvent("broken", -1, 5);
  // Pictures of the event still belong to level 1-2, so removing it makes the event inconsistent.
  // It is refused with an error in the log, and the sound event beside it is chosen.
  broken->Levels.erase("1-2");
  // An event whose banner is up is preferred here even to one already running. Of ended events the
  // latest is kept, but not one that ended 30 days ago.
  const std::pair<std::vector<std::shared_ptr<GameEventModel>>, const char*> cases[] = {
      {{MakeEvent("ended", -9, -1), MakeEvent("announced", 0.5, 9), MakeEvent("running", -1, 9)}, "announced"},
      {{MakeEvent("older", -20, -9), MakeEvent("ended", -9, -1), MakeEvent("far", 5, 9)}, "ended"},
      {{MakeEvent("forgotten", -40, -30)}, ""},
      {{broken, MakeEvent("running", -1, 9)}, "running"},
  };
  for (const auto& [list, chosen] : cases) {
    Announce(list);
    EXPECT_EQ(events->EventName(), chosen);
  }
  EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(StartsWith("broken")));
}

TEST_F(GameEventsManagerTest, APictureCompletedLandsWithItsCountAndALevelWithItsRewardsWhereverTheGameIsKilled) {
  using enum GameEnums::AchievementType;
  Announce({MakeEvent("e", -1, 5)});
  const std::uint32_t hints = Hints();
  SaveMoments moments(*folders);
  // As the finish of a picture counts it before it completes it; the first reaches no level, the second one.
  for (const std::string id : {"e1", "e2"}) {
    // This raise and the completion below have to reach the disk together; otherwise a kill
    // between them would leave a picture counted but not completed.
    RuntimeGameConfig::AchievementManager->ProgressUp(Beginer_ColorPictures);
    events->FinishImage(id);
  }
  ASSERT_EQ(Hints(), hints + 1);
  const int count = moments.Stop();

  std::set<std::string> outcomes;
  // Every recorded moment is read as if the game had been killed there. The set keeps the distinct
  // outcomes, so a single half-saved moment would add a fourth.
  for (int moment = 0; moment < count; ++moment) {
    const auto user = moments.Read<UserDataModel>(moment);
    const auto counted = user.Achievements.find(Beginer_ColorPictures);
    const auto boosters = moments.Read<MagicItemsModel>(moment);
    outcomes.insert(fmt::format("[{}] done, {} counted, prize1 {}, {} hints",
                                moments.Setting(moment, "e_completed_images"),
                                counted == user.Achievements.end() ? 0 : counted->second->ProgressCount(),
                                user.UnlockedImages.contains("prize1") ? "won" : "locked",
                                boosters.MagicItems.at(GameEnums::SymbolItems::Hint)));
  }
  // A set of strings is sorted by character: ';' comes before ']', so the state with both pictures
  // stands before the one with e1 alone. In none of the three is a picture done without its count,
  // or the prize won without its hint.
  EXPECT_THAT(outcomes, ElementsAre(fmt::format("[] done, 0 counted, prize1 locked, {} hints", hints),
                                    fmt::format("[e1;e2] done, 2 counted, prize1 won, {} hints", hints + 1),
                                    fmt::format("[e1] done, 1 counted, prize1 locked, {} hints", hints)));
}

TEST_F(GameEventsManagerTest, APictureSavedFinishedAndNotCountedIsCountedWithItsLevelWhenTheEventIsChosen) {
  const auto saved = [&](const std::string& id, float progress, bool completed = false) {
    state->ProgressImagesGlobal().Images[id] =
        std::make_shared<ProgressEntry>(ProgressRecord{.Completed = completed, .Progress = progress});
  };
  // The last fill landed and the finish did not, or the finish of a picture begun again.
  saved("e1", 1);
  saved("e2", 1, true);
  Inject<KeyValueStore>().SetString("e_completed_images", "e2");
  Inject<KeyValueStore>().SetString("e_restarted_images", "e2");
  saved("e3", 0.5f);
  const std::uint32_t hints = Hints();

  Announce({MakeEvent("e", -1, 5)});
  Step();
  // e2 was already listed, so e1 is appended after it, and e3 at half progress is left alone. A
  // new store opened on the folder shows that the list has reached the disk.
  EXPECT_EQ(KeyValueStore(folders->Config).GetString("e_completed_images"), "e2;e1");
  // The fallback "unset" tells a list saved as empty from one that is not there at all.
  EXPECT_EQ(KeyValueStore(folders->Config).GetString("e_restarted_images", "unset"), "");
  EXPECT_EQ(FromNrbf<MagicItemsModel>(Files::Read(folders->Data / "Data" / MagicItemsModel::kFileName))
                .MagicItems.at(GameEnums::SymbolItems::Hint),
            hints + 1);
  EXPECT_TRUE(state->UnlockedImages().contains("prize1"));

  // While the event stays, a picture is counted as its colouring finishes it.
  saved("e3", 1);
  Announce({MakeEvent("e", -1, 5)});
  EXPECT_FALSE(events->IsCompleted("e3"));
}

TEST_F(GameEventsManagerTest, EachLevelRewardsOnceAsTheStagesFill) {
  Announce({MakeEvent("e", -1, 5)});
  const std::uint32_t hintsBefore = Hints();
  struct After {
    int Stage, Level;
    float FirstBar;
    std::uint32_t Hints;
  };
  // The hints are running totals: 1, then 1 + 2 = 3, then 6, then 10. The fourth picture completes
  // level 2 and moves the stage on at once, so that row already shows stage 1. A level of -1 means
  // that this picture completed none.
  const After expected[] = {{0, -1, 0.25f, 0}, {0, 1, 0.5f, 1}, {0, -1, 0.75f, 1}, {1, 2, 1, 3},
                            {1, -1, 1, 3},     {1, 1, 1, 6},    {1, -1, 1, 6},     {1, 2, 1, 10}};
  for (int picture = 0; const After& after : expected) {
    const std::string id = fmt::format("e{}", ++picture);
    EXPECT_EQ(events->GetNotCompletedImage("", ""), id);
    events->FinishImage(id);
    // Finishing the same picture again must change nothing; a second reward would show in the
    // hints compared below.
    events->FinishImage(id);
    EXPECT_THAT(after, FieldsAre(events->GetStage(), events->CheckLevelCompleted(), events->GetStageProgress(0),
                                 Hints() - hintsBefore))
        << id;
  }
  EXPECT_TRUE(events->IsAllCompleted());
  // This is the second stage's bar as it stood before the last picture: 3 of 4.
  EXPECT_EQ(events->GetPrevStageProgress(1), 0.75f);
  EXPECT_THAT(state->UnlockedImages(), ElementsAre(Key("prize1"), Key("prize2"), Key("prize3"), Key("prize4")));
}

TEST_F(GameEventsManagerTest, ProgressIsSavedForEachEventApart) {
  const auto june = MakeEvent("june", -1, 5);
  const auto july = MakeEvent("july", -1, 5);
  Announce({june, july});
  // Only one event is chosen at a time, here june, so july1 is not counted for either event.
  for (const char* id : {"june1", "july1", "june2"}) events->FinishImage(id);
  events->RestartImage("june2");
  // Restarting a picture does not take it off the completed list; it is marked in a list of its
  // own.
  EXPECT_EQ(KeyValueStore(folders->Config).GetString("june_completed_images"), "june1;june2");

  // First july alone, then no event at all. Neither may show the progress made in june.
  for (const auto& others : {std::vector{july}, {}}) {
    Announce(others);
    EXPECT_EQ(events->GetCompletedCount(), 0);
    EXPECT_EQ(events->GetStageProgress(0), 0);
  }
  EXPECT_TRUE(events->IsFinished());

  Announce({june});
  // Coming back to june restores its saved progress: two finished pictures make one step, and
  // june2 is still marked as restarted until it is finished again.
  EXPECT_EQ(events->GetStep(), 1);
  EXPECT_TRUE(events->IsRestarted("june2"));
  events->FinishImage("june2");
  Step();
  EXPECT_EQ(KeyValueStore(folders->Config).GetString("june_restarted_images", "unset"), "");
}

TEST_F(GameEventsManagerTest, APictureOfNoLevelIsDroppedFromTheGoals) {
  const auto event = MakeEvent("e", -1, 5);
  event->Images["e1"]->Goal = 0;
  Announce({event});
  // A goal of 0 belongs to no level, so e1 is taken out and stage 0 has three pictures left.
  EXPECT_EQ(events->PicsInStage(0), 3);
  // The two arguments are pictures to pass over. With e2 and e3 excluded and e1 dropped, e4 is the
  // only one left in the stage.
  EXPECT_EQ(events->GetNotCompletedImage("e2", "e3"), "e4");
  events->FinishImage("e4");
  EXPECT_EQ(events->GetNotCompletedImage("e2", "e3"), "") << "the next stage is not suggested";
  EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre("e has error images!!! Check event config!"));
}

TEST_F(GameEventsManagerTest, StartAndFinishAreAnnouncedOnceWhenTheyPass) {
  std::string heard;
  events->OnStartEventSignal.Subscribe(&*runtime, [&] { heard += "start "; });
  events->OnFinishEventSignal.Subscribe(&*runtime, [&] { heard += "finish "; });
  const auto passDay = [&] {
    clock.SetUtcNow(clock.UtcNow().AddDays(1));
    RunFor(2);
  };
  Announce({MakeEvent("withdrawn", 0.5, 1.5)});
  // Replacing the list has to cancel the pending start as well, or the withdrawn event would still
  // be announced a day later.
  Announce({});
  passDay();
  EXPECT_EQ(heard, "");

  Announce({MakeEvent("e", 0.5, 1.5)});
  // The same event announced twice must not be heard twice.
  Announce({MakeEvent("e", 0.5, 1.5)});
  // The event is named "e", so the lookup ignores case.
  EXPECT_TRUE(events->IsEventExpired("E")) << "the player has yet to start a picture";
  UserPrefsManager::SetBoolean(GameEnums::UserPrefsKeys::first_new_image_started, true, false);
  EXPECT_FALSE(events->IsEventExpired("E"));
  // The event runs from half a day to a day and a half from its announcement, so the first day
  // passed crosses its start and the second its finish.
  passDay();
  EXPECT_EQ(heard, "start ");
  EXPECT_EQ(store->GetInt("e_started"), 1);
  passDay();
  EXPECT_EQ(heard, "start finish ");
  EXPECT_TRUE(events->IsEventExpired("E"));
}

}  // namespace

}  // namespace Kavento::Faceton
