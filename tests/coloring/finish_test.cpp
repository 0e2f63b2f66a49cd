/*
 * Colours pictures to the end and checks what follows: the replay, the salute, the rating offer,
 * the interstitial, the finish screen and the saved record. Remote values are set before the scene
 * or picture opens, and most steps are then observed as signals. Where a step must not happen, its
 * listener fails the test by itself, however late the signal comes.
 */
#include "coloring/finish/coloring_replay.h"
#include "coloring/finish/rate_us_offer.h"
#include "engine/storage/nrbf.h"
#include "shell/signals/image_list_signals.h"
#include "shell/signals/sharing_signals.h"
#include "shell/signals/viewer_signals.h"
#include "state/runtime_game_config.h"
#include "support/game/easel.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::RemoteConfigs;

class FinishSequenceTest : public GameTest {
 protected:
  Easel easel{*this};
  Object listener;
};

// The first count asked about is 10, so 12 is the third and 13 the fourth, which match the first
// two positions in "3-4-5". The totals 10 and 11 lie above all three positions and still bring no
// offer.
TEST_F(FinishSequenceTest, RateUsIsOfferedAtItsCountsSinceTheVersionAndThreeDaysApart) {
  SetRemote(RemoteConfigs::rate_us_position, "3-4-5");
  LaunchToMainScene();
  // Only adds pictures, so the counts passed in must not fall. Asking for 13 twice changes nothing
  // but the day.
  const auto isOfferedAt = [&](size_t completed) {
    DateMap& images = state->CompletedImages();
    while (images.size() < completed) images[std::to_string(images.size())] = DateTime::UtcNow();
    return OfferRateUs();
  };
  const auto passDays = [&](int days) { clock.SetUtcNow(clock.UtcNow().AddDays(days)); };

  EXPECT_FALSE(isOfferedAt(10));
  EXPECT_FALSE(isOfferedAt(11));
  EXPECT_TRUE(isOfferedAt(12));
  passDays(2);
  EXPECT_FALSE(isOfferedAt(13));
  passDays(1);
  EXPECT_TRUE(isOfferedAt(13));
  // Enough days pass for a new offer, so that only the preference can refuse the one at 14.
  passDays(3);
  UserPrefsManager::SetBoolean(GameEnums::UserPrefsKeys::disable_rateus, true, false);
  EXPECT_FALSE(isOfferedAt(14));
}

TEST_F(FinishSequenceTest, TheFinishScreenWaitsForTheInterstitial) {
  SetRemote(RemoteConfigs::inter_start_time, "1");
  easel.Open(Pictures::kHeart);
  bool isAsked = false;
  signals->Subscribe<ShowWinMenuSignal>(&listener, [&] { isAsked = true; });
  easel.FillToTheEnd();
  player.WaitFor("AdCard/Continue", 30);
  // The card stays open for two more seconds, so a finish screen that did not wait for it would be
  // noticed.
  player.Wait(2);
  EXPECT_FALSE(isAsked);

  player.Tap("AdCard/Continue");
  player.WaitUntil("the finish screen", [&] { return isAsked; });
}

TEST_F(FinishSequenceTest, LeavingInMidReplayKeepsTheCompletionAndShowsNothingMore) {
  SetRemote(RemoteConfigs::inter_start_time, "0");
  // Makes the rating offer due at the very first completion, so leaving early has something to
  // suppress.
  SetRemote(RemoteConfigs::rate_us_position, "1");
  AssetImage& picture = easel.Open(Pictures::kFox);
  signals->Subscribe<ShowRateUsDialogSignal>(&listener, [] { ADD_FAILURE() << "the rating offer is used up"; });
  signals->Subscribe<ShowWinMenuSignal>(&listener, [] { ADD_FAILURE() << "the finish screen opens"; });
  easel.FillToTheEnd();
  bool hasSaluted = false;
  signals->Subscribe<ShowSalutSignal>(&listener, [&] { hasSaluted = true; });
  player.WaitUntil("the salute", [&] { return hasSaluted; });
  // Without this the back press could come after the replay, and the test would prove nothing
  // about leaving in the middle.
  ASSERT_TRUE(picture.Replay().IsActive());

  player.Back();
  player.WaitFor("AdCard", 1);
  // Gives a delayed salute, offer or finish screen time to show up behind the ad.
  player.Wait(10);
  player.Tap("AdCard/Continue");
  WaitForScene(GameEnums::Scenes::ProjectList);
  EXPECT_TRUE(state->IsImageInCompleted(Pictures::kFox));
}

TEST_F(FinishSequenceTest, ALargePictureReplaysInAboutThreeSecondsAndSalutesOnlyTheFirstTime) {
  localSettings->AdFill = false;
  int salutes = 0;
  AssetImage& picture = easel.Open(Pictures::kPeacock);
  player.Screenshot("coloring-largest");
  // Subscribed before the picture is finished, so the count covers the completion as well as the
  // replay that is asked for later.
  signals->Subscribe<ShowSalutSignal>(&listener, [&] { ++salutes; });
  easel.Finish();

  signals->Fire<ColoringReplayPlaySignal>();
  // Still active after 3 seconds and over after 4, which brackets the length of the replay.
  player.Wait(3);
  EXPECT_TRUE(picture.Replay().IsActive());
  player.Wait(1);
  EXPECT_FALSE(picture.Replay().IsActive());
  EXPECT_EQ(salutes, 1);
}

TEST_F(FinishSequenceTest, APictureCanSkipItsWinAnimation) {
  PictureFile file = GridPicture(3, 3);
  file.EditorSkipAnim = true;
  easel.AddDownloaded(WritePictureFile(file));
  easel.Open(Pictures::kDownloaded);
  signals->Subscribe<ColoringReplayFinishSignal>(&listener, [] { ADD_FAILURE() << "it is replayed"; });
  easel.Finish();
}

TEST_F(FinishSequenceTest, TheSavedRecordHoldsTheTimeThatTheCompletionReports) {
  localSettings->AdFill = false;
  SetRemote(RemoteConfigs::rate_us_position, "1000");
  SetRemote(RemoteConfigs::complete_images_for_unlock_music, "1");
  easel.Open(Pictures::kHeart);
  player.Wait(20);
  easel.FillToTheEnd();
  // The new track's card holds the finish until the player has read it.
  player.WaitFor("NewTrack/Ok");
  player.Wait(15);
  player.Tap("NewTrack/Ok");
  bool isAsked = false;
  signals->Subscribe<ShowWinMenuSignal>(&listener, [&] { isAsked = true; });
  player.WaitUntil("the finish screen", [&] { return isAsked; });

  // Stays at -1 if the event was never sent, which then fails the check for 35 seconds.
  int reported = -1;
  for (const Json& event : ReadAnalytics()) {
    if (event["event"] == "app_game_ended") reported = static_cast<int>(event["parameters"]["time"].AsInteger());
  }
  const Path file = folders->Data / "Saves" / fmt::format("{}.save", Pictures::kHeart);
  const ProgressRecord saved = FromNrbf<ProgressRecord>(Files::Read(file));
  EXPECT_TRUE(saved.Completed);
  // 20 seconds of colouring and 15 in front of the card make 35, so the time spent on the card
  // counts too.
  EXPECT_GE(reported, 35);
  EXPECT_EQ(static_cast<int>(saved.Time), reported);
}

}  // namespace
}  // namespace Kavento::Faceton
