/*
 * Checks how the player's state turns a list of pictures into what the game shows: the library and
 * daily lists, marks on single pictures, the player's works, banners and achievements. Tests feed
 * in pictures as JSON, add progress with Work() and compare the resulting keys in order. Several
 * results depend on the date, so the clock is moved by hand. Restarts in between show what comes
 * back from storage.
 */
#include "engagement/achievements/achievement_manager.h"
#include "engine/storage/json_record.h"
#include "shell/config/game_config.h"
#include "state/catalogue/work_history_images.h"
#include "state/files/file_manager.h"
#include "state/models/game_events_model.h"
#include "support/game/state_test.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::RemoteConfigs;
using testing::ElementsAre;
using testing::IsEmpty;

class CatalogueTest : public StateTest {
 public:
  void Build(std::string_view pictures) { SetCatalogue(*ParseJson<std::vector<ImageModel>>(pictures)); }
  void Work(const std::string& key, std::int64_t timestamp, bool isCompleted = false) {
    ProgressRecord record;
    record.Timestamp = timestamp;
    record.Completed = isCompleted;
    state->SaveProgressImage(key, record);
  }

  ImageLibrary& Library() { return state->ImageLibrary(); }
  std::vector<std::string> New() { return KeysOf(Library().NewImagesDict()); }
  // Answers in catalogue order, which need not be the order of the JSON: the premium test gets "4"
  // before "1".
  std::vector<std::string> Marked(bool ImageModel::* mark) {
    std::vector<std::string> keys = KeysOf(state->Images()->Images);
    std::erase_if(keys, [&](const std::string& key) { return !(*state->Images()->GetImage(key).*mark); });
    return keys;
  }
  // The filter is a static value that Keys() reads, so it must be set first. It stays as set
  // afterwards.
  std::vector<std::string> Works(bool finished) {
    RuntimeGameConfig::MyWorksShowFinished = finished;
    return state->WorkHistoryImages().Keys();
  }
};

TEST_F(CatalogueTest, TheListsWaitForTheRemoteValuesAndPlaceEachPicture) {
  // Pictures 5, 6 and 7 start hidden, 8 is a daily one, and 1 names its category twice to show
  // that it is still listed once.
  Library().AddImages(*ParseJson<ImagePage>(R"([
      {"Key":"1","Popular":true,"Categories":["sea","sea"]}, {"Key":"2","Timestamp":9,"Categories":["sea"]},
      {"Key":"3"}, {"Key":"4"}, {"Key":"5","Hidden":true}, {"Key":"6","Hidden":true}, {"Key":"7","Hidden":true},
      {"Key":"8","daily":true,"dailyDate":"2026-06-18"}])"),
                      0);
  EXPECT_TRUE(state->UnlockImage("6", "top_banner", false, false));
  // The third argument makes the difference: 5, unlocked with true, joins the new pictures as well
  // as the bonus ones, while 6 joins just the bonus list and becomes LastUnlockImage.
  EXPECT_TRUE(state->UnlockImage("5", "achievement", true, false));
  EXPECT_FALSE(state->UnlockImage("5", "top_banner", false, false));
  EXPECT_EQ(RuntimeGameConfig::LastUnlockImage, "6");
  // Loading has ended, but the lists stay empty until the remote values arrive, since the filter
  // among them decides what is left out.
  Library().ImagesLoaded(false);
  EXPECT_THAT(New(), IsEmpty());

  config->SetRemoteConfigValue(RemoteConfigs::library_filter, "99; 4");
  Library().RemoteConfigLoaded();
  // 4 is filtered out, 7 is still hidden and 8 is daily. The unlocked 5 leads, 2 follows for its
  // timestamp, and the rest run from the higher key to the lower.
  EXPECT_THAT(New(), ElementsAre("5", "2", "3", "1"));
  EXPECT_THAT(KeysOf(Library().PopularImagesDict()), ElementsAre("1"));
  EXPECT_THAT(KeysOf(Library().BonusImagesDict()), ElementsAre("5", "6"));
  EXPECT_THAT(KeysOf(*Library().GetCategoryImagesDict("sea")), ElementsAre("2", "1"));
  EXPECT_EQ(Library().GetCategoryImagesDict("birds"), nullptr);
  EXPECT_THAT(Marked(&ImageModel::IsNew), ElementsAre("5"));
  EXPECT_EQ(RuntimeGameConfig::NewImagesCount, 1);
}

TEST_F(CatalogueTest, ACompletedPictureCanBeHiddenAndComesBackWhenItsProgressIsDeleted) {
  Build(R"([{"Key":"1","Categories":["sea"]},{"Key":"2","Categories":["sea"]},{"Key":"3"}])");
  const Path screenshot = *Inject<FileManager>().UserScreenshotPath("images.images.2.medium.file");
  Files::Write(screenshot, "screenshot");
  Work("2", 1);
  Work("2", 2, true);
  state->FinishImage("2", DateTime::Now());
  EXPECT_THAT(New(), ElementsAre("3", "2", "1"));
  state->Settings()->HideCompleted = true;
  EXPECT_THAT(New(), ElementsAre("3", "1"));
  EXPECT_THAT(KeysOf(*Library().GetCategoryImagesDict("sea")), ElementsAre("1"));
  EXPECT_THAT(Works(true), ElementsAre("2"));

  EXPECT_FALSE(state->DeleteProgressImage("unknown", DateTime::UtcNow()));
  EXPECT_TRUE(state->DeleteProgressImage("2", DateTime::UtcNow()));
  EXPECT_THAT(New(), ElementsAre("3", "2", "1"));
  EXPECT_THAT(Works(true), IsEmpty());
  EXPECT_FALSE(Files::Exists(screenshot));
  // The restart shows that the deletion was stored and not just applied in memory.
  RestartAndLoad();
  EXPECT_FALSE(state->IsImageWorkedOn("2"));
  EXPECT_FALSE(state->IsImageInCompleted("2"));
  EXPECT_TRUE(state->DeletedImages().contains("2"));
  EXPECT_THAT(Files::List(DataFile("Saves")), IsEmpty());
}

TEST_F(CatalogueTest, PremiumIsLiftedFromPopularAndStartPicturesOrFromAllWhenSwitchedOff) {
  config->SetRemoteConfigValue(RemoteConfigs::start_picture_order, "3");
  constexpr auto kPictures = R"([{"Key":"1","Premium":true},{"Key":"2","Premium":true,"Popular":true},
      {"Key":"3","Premium":true},{"Key":"4","Premium":true,"daily":true,"dailyDate":"2026-06-01"}])";
  Build(kPictures);
  // Premium is still switched off here, yet the daily picture 4 stays locked. Once it is on, 1 is
  // locked too, while 2 stays open as popular and 3 as a start picture.
  EXPECT_THAT(Marked(&ImageModel::Premium), ElementsAre("4"));
  state->Versions()->Config().emplace().EnablePremiumImages = true;
  Build(kPictures);
  EXPECT_THAT(Marked(&ImageModel::Premium), ElementsAre("4", "1"));
}

TEST_F(CatalogueTest, TheStartOrderLeadsUntilNewerPicturesCome) {
  store->SetString("start_picture_order", "1,3");
  Build(R"([{"Key":"1"},{"Key":"2"},{"Key":"3"}])");
  EXPECT_THAT(New(), ElementsAre("1", "3", "2"));

  // The key is itself a time, one day after the first run. It is taken before the clock moves
  // three days on, so at the restart it lies in the past but is newer than that run.
  const std::string later = std::to_string(DateTime::UtcNow().AddDays(1).ToUnixMilliseconds());
  clock.SetUtcNow(DateTime::UtcNow().AddDays(3));
  Restart();
  Build(fmt::format(R"([{{"Key":"1"}},{{"Key":"3"}},{{"Key":"{}"}}])", later));
  EXPECT_THAT(New(), ElementsAre(later, "1", "3"));
}

TEST_F(CatalogueTest, TheDailyListEndsWithTomorrowsPictureWhichIsLockedUntilItsDay) {
  const auto daily = [&](int day) {
    clock.SetUtcNow(DateTime(2026, 6, day, 12));
    return KeysOf(state->DailyImages());
  };
  Build(R"([{"Key":"1","daily":true,"dailyDate":"2026-06-28"}, {"Key":"2","daily":true,"dailyDate":"2026-06-28"},
      {"Key":"3","daily":true,"dailyDate":"2026-06-29"}, {"Key":"4","daily":true,"dailyDate":"2026-06-30"},
      {"Key":"5","daily":true,"dailyDate":"2026-07-01"}])");
  // 1 and 2 share a date, and the stored key decides for 1. It also keeps 1 unlocked on the 27th,
  // when it is still tomorrow's picture.
  store->SetString("lastUnlockedDailyKey", "1");
  EXPECT_THAT(daily(27), ElementsAre("1"));
  EXPECT_THAT(Marked(&ImageModel::Premium), IsEmpty());
  EXPECT_THAT(daily(28), ElementsAre("3", "1"));
  EXPECT_THAT(Marked(&ImageModel::Premium), ElementsAre("3"));
  // On the 30th the next picture belongs to July and is not listed, so nothing is locked.
  EXPECT_THAT(daily(30), ElementsAre("4", "3", "1"));
  EXPECT_THAT(Marked(&ImageModel::Premium), IsEmpty());
}

TEST_F(CatalogueTest, TwoHotPicturesLeadAndEachIsChosenTwiceAtMost) {
  const auto rebuild = [&](bool chooseAnew) {
    state->ClearLibrary();
    Library().AddImages(*ParseJson<ImagePage>(R"([{"Key":"1","Popular":true,"PolygonsCount":50},
        {"Key":"2","PolygonsCount":500},{"Key":"3","PolygonsCount":50}])"),
                        0);
    Library().RemoteConfigLoaded();
    Library().ImagesLoaded(chooseAnew);
    return Marked(&ImageModel::IsHot);
  };
  EXPECT_THAT(rebuild(true), IsEmpty());
  store->SetInt("first_new_image_started", 1);
  // The first call makes one choice, the second keeps it, and the third, asked to choose anew,
  // makes the other. The call after the loop finds both pictures used up. The rebuild before the
  // loop does not count, as nothing is chosen until a new picture has been started.
  for (const bool chooseAnew : {false, false, true}) {
    EXPECT_THAT(rebuild(chooseAnew), ElementsAre("2", "1"));
    EXPECT_THAT(New(), ElementsAre("1", "2", "3"));
  }
  EXPECT_THAT(rebuild(true), IsEmpty());
}

TEST_F(CatalogueTest, MyWorksFollowsTheLatestActivityAndListsNoKeyTwice) {
  // Picture 9 belongs to an event, which keeps it out of the works although its progress is the
  // latest.
  state->SetGameEvents(
      std::make_shared<GameEventsModel>(*ParseJson<GameEventsModel>(R"({"GameEvents":{"e":{"Images":{"9":{}}}}})")));
  Work("1", 30);
  Work("2", 10);
  Work("3", 20, true);
  Work("9", 40);
  RestartAndLoad();
  WorkHistoryImages& works = state->WorkHistoryImages();
  EXPECT_THAT(Works(false), ElementsAre("1", "2"));

  works.WorkOnKey("9");
  works.WorkOnKey("2");
  // Of these keys just 4 is unknown, and it is added once, at the end. 2 leads because it was
  // worked on last.
  works.SetupFakeKeys({"3", "4", "1", "4"});
  EXPECT_THAT(Works(false), ElementsAre("2", "1", "4"));
  EXPECT_THAT(Works(true), ElementsAre("3"));
  works.WorkOnKey("3");
  EXPECT_THAT(Works(true), IsEmpty());
}

TEST_F(CatalogueTest, AnEarlierPlayersPicturesAreCreditedOnce) {
  Work("1", 1, true);
  state->SaveUserData();
  RestartAndLoad();
  // Building the catalogue credits the finished picture; the second Build() must not count it
  // again.
  Build(R"([{"Key":"1"}])");
  Build(R"([{"Key":"1"}])");
  const auto progress =
      RuntimeGameConfig::AchievementManager->GetProgress(GameEnums::AchievementType::Master_ColorPictures);
  EXPECT_EQ(progress->ProgressCount(), 1);
}

TEST_F(CatalogueTest, ABannerShowsWhenItsTargetItsDatesAndItsVersionsAllow) {
  Build(R"([{"Key":"fresh"},{"Key":"started"},{"Key":"bonus","Hidden":true},
      {"Key":"today","daily":true,"dailyDate":"2026-06-18"}])");
  Work("started", 1);
  const auto isAvailable = [&](std::string_view banner) {
    auto model = ParseJson<TopBannersModel::TopBannerModel>(banner).value();
    return state->CheckTopBannerAvailable(model);
  };
  // The cases rely on a clock between 10:00 and 11:00 UTC on 18 June 2026 and an app version above
  // 1.99.0 and below 99.0. "99" has no dot and cannot be read as a version: it is logged as an
  // exception and sets no limit.
  const std::pair<const char*, bool> cases[] = {
      {R"({"Type":0})", false},
      {R"({"Type":7})", false},
      {R"({"Type":2,"LinkTo":"fresh"})", true},
      {R"({"Type":2,"LinkTo":"started"})", false},
      {R"({"Type":2,"LinkTo":"unknown"})", false},
      {R"({"Type":3,"LinkTo":"bonus"})", true},
      {R"({"Type":3,"LinkTo":"fresh"})", false},
      {R"({"Type":5})", true},
      {R"({"Type":4,"EndShowTime":"2026-06-18T10:00:00Z"})", false},
      {R"({"Type":4,"StartShowTime":"2026-06-18T11:00:00Z"})", false},
      {R"({"Type":4,"MinAppVersion":{"Android":"99.0"}})", false},
      {R"({"Type":4,"MaxAppVersion":{"Android":"1.99.0"}})", false},
      {R"({"Type":4,"MinAppVersion":{"Android":"99"}})", true},
  };
  for (const auto& [banner, expected] : cases) EXPECT_EQ(isAvailable(banner), expected) << banner;
  EXPECT_THAT(TakeExceptions(), ElementsAre(testing::HasSubstr("\"99\"")));

  state->CompleteImage("today", DateTime::Now());
  EXPECT_FALSE(isAvailable(R"({"Type":5})"));
}

TEST_F(CatalogueTest, TheReturnStreakGrowsOnceADayAndStartsAgainAfterAGap) {
  RestartAndLoad();
  // Day 18 counts once although it comes twice, 19 adds to the streak, and skipping 20 makes 21
  // start from 1.
  for (const auto [day, streak] : {std::pair(18, 1), {18, 1}, {19, 2}, {21, 1}}) {
    clock.SetUtcNow(DateTime(2026, 6, day, 12));
    state->ProgressDaylyAchievement();
    const auto progress =
        RuntimeGameConfig::AchievementManager->GetProgress(GameEnums::AchievementType::Master_ReturnDays);
    EXPECT_EQ(progress->ProgressCount(), streak) << day;
  }
}

TEST_F(CatalogueTest, AnEventsTitleFallsBackToItsName) {
  GameEventModel event;
  event.EventName = "spring";
  // No texts, broken JSON and texts without the player's language all end in the plain name.
  for (const char* texts : {"", "{", R"({"fr":{"event_title":"Printemps"}})"}) {
    GameEventModel untitled = event;
    untitled.Texts = texts;
    EXPECT_EQ(untitled.GetLocalizedTitle(), "spring") << texts;
  }
  event.Texts = R"({"en":{"event_title":"Spring Days"}})";
  EXPECT_EQ(event.GetLocalizedTitle(), "Spring Days");
}

}  // namespace
}  // namespace Kavento::Faceton
