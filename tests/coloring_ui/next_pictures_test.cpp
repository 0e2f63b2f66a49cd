/*
 * Checks which two pictures are offered after picture "1", given a catalogue, the player's
 * progress and a configured starting order. Each test sets its catalogue first, then changes
 * progress or order and reads the pair through Next. A call can leave traces in the store and the
 * user data, so repeated calls are not independent and their sequence matters.
 */
#include "coloring_ui/finish/next_pictures.h"

#include "engagement/events/game_events_manager.h"
#include "shell/config/game_config.h"
#include "support/game/state_test.h"

namespace Kavento::Faceton {
namespace {

class NextPicturesTest : public StateTest {
 protected:
  NextPicturesTest() {
    RestartAndLoad();
    runtime->Services().Bind<GameEventsManager>();
    SetOrder("");
  }

  void SetOrder(std::string order) {
    config->SetRemoteConfigValue(GameEnums::RemoteConfigs::start_picture_order, std::move(order));
  }

  /// As the game finishes a picture: its progress is kept, complete.
  void Complete(const std::string& key) {
    // Progress and the finished list are two separate records, and a picture finished in the game
    // is in both. A test below fills the second alone to show which one the starting order looks
    // at.
    state->SaveProgressImage(key, {.Timestamp = DateTime::UtcNow().Ticks(), .Completed = true, .Progress = 1});
    state->FinishImage(key, DateTime::UtcNow());
  }

  /// The keys of the pair that follows picture "1".
  static std::string Next(bool skipPremium = false) {
    const NextPictures next = ChooseNextPictures("1", skipPremium);
    // Only Left is tested before Right is dereferenced, so the choice has to fill both places or
    // neither.
    return next.Left ? next.Left->Key + ' ' + next.Right->Key : "none";
  }
};

TEST_F(NextPicturesTest, TheStartingOrderOffersEachFreshPictureOnce) {
  SetCatalogue({{.Key = "1"}, {.Key = "2"}, {.Key = "3"}, {.Key = "4"}, {.Key = "5"}});
  Complete("2");
  SetOrder(" 1,2,9,5,4,3 ");

  // Of the order, 1 is the current picture, 2 is complete and 9 is not in the catalogue, so 5 and
  // 4 are the first two left. The spaces at the ends do no harm.
  EXPECT_EQ(Next(), "5 4");
  // Only 3 is still unused, so it takes the left place and the right one is drawn from the other
  // fresh pictures. That drawn picture is not added to the used list, which ends as 5,4,3.
  EXPECT_THAT(Next(), testing::AnyOf("3 4", "3 5"));
  EXPECT_EQ(store->GetString("UsedNextImages"), "5,4,3");
  EXPECT_EQ(state->UserData()->NextImagesDisable, 0);

  EXPECT_THAT(Next(), testing::MatchesRegex("[345] [345]"));
  // With the order used up, this call switches it off for the player and draws both pictures from
  // the fresh ones.
  EXPECT_EQ(state->UserData()->NextImagesDisable, 1);
}

TEST_F(NextPicturesTest, APremiumPictureIsTheLastResortInTheTutorialAndBesideAnother) {
  SetCatalogue({{.Key = "1"}, {.Key = "2"}, {.Key = "3"}, {.Key = "4"}});
  for (const char* key : {"3", "4"}) state->Images()->GetImage(key)->Premium = true;
  // The choice is random, so it is repeated. With premium skipped, 2 leads and a premium picture
  // only fills the place that nothing else can; without skipping, the pair still never holds two
  // premium ones.
  for (int draw = 0; draw < 20; ++draw) {
    EXPECT_THAT(Next(true), testing::AnyOf("2 3", "2 4"));
    EXPECT_THAT(Next(), testing::HasSubstr("2"));
  }
}

TEST_F(NextPicturesTest, TheLastPictureFillsBothPlacesAndHiddenOnesNone) {
  SetCatalogue({{.Key = "1"}, {.Key = "2"}, {.Key = "3", .Hidden = true}});
  EXPECT_EQ(Next(), "2 2");
  Complete("2");
  EXPECT_EQ(Next(), "none");
}

TEST_F(NextPicturesTest, TheStartingOrderAsksOnlyThatAPictureHasNoProgress) {
  SetCatalogue({{.Key = "1"}, {.Key = "2"}, {.Key = "3"}, {.Key = "4"}});
  // In the finished list, but with no progress kept.
  state->CompletedImages()["2"] = DateTime::UtcNow();
  SetOrder("2,3");
  EXPECT_EQ(Next(), "2 3");
  SetOrder("4,4,3");
  // A key repeated in the order counts as two entries: both are taken and recorded, and 3 is not
  // reached.
  EXPECT_EQ(Next(), "4 4");
  EXPECT_EQ(store->GetString("UsedNextImages"), "2,3,4,4");
}

TEST_F(NextPicturesTest, DailyPicturesFollowADailyOne) {
  const auto daily = [](std::string key, std::string date) {
    return ImageModel{.Key = std::move(key), .daily = true, .dailyDate = std::move(date)};
  };
  SetCatalogue(
      {daily("1", "2026-06-10"), {.Key = "2"}, daily("3", "2026-06-11"), {.Key = "4"}, daily("5", "2026-06-12")});
  // Pictures 2 and 4 are just as fresh but not daily, so they stay out after a daily picture.
  // Either order of 3 and 5 is right.
  for (int draw = 0; draw < 10; ++draw) EXPECT_THAT(Next(), testing::AnyOf("3 5", "5 3"));
}

}  // namespace
}  // namespace Kavento::Faceton
