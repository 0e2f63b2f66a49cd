/*
 * Sends analytics events through the static methods of AnalyticsManager and compares what reaches
 * the journal with lines of text. Start sets up the configuration and then the two services;
 * StartWithConsent also grants consent beforehand and drops the events of the start, so that a
 * test begins with an empty list. Events leave over the following frames, which is why TakeEvents
 * runs frames before it reads. It remembers how far it has read, so each event is returned once.
 * Thresholds and milestones are switched on by the tests that need them, through remote
 * configuration values.
 */
#include "ads/preferences/attribution_data.h"
#include "ads/vocabulary/ad_state.h"
#include "engine/core/string_utils.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/analytics_platform_manager.h"
#include "services/firebase/firebase_manager.h"
#include "shell/config/game_config.h"
#include "shell/installers/installers.h"
#include "shell/signals/startup_signals.h"
#include "state/runtime_game_config.h"
#include "support/game/game_test.h"

namespace Kavento::Faceton {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using A = AnalyticsManager;
using Remote = GameEnums::RemoteConfigs;

/// Analytics and Firebase alone, so that no screen adds events of its own.
class AnalyticsTest : public GameTest {
 public:
  // The order matters: the assets folder is set before the installer runs, and the remote values
  // stand before the managers that use them are bound.
  void Start() {
    folders->Assets = ContentFolder() / "assets";
    GameConfigInstaller(Services());
    // At 0 these bring no events of their own. The tests of revenue and milestones put their own
    // values in after the start.
    for (const Remote key : {Remote::ads_impression_purchase_counter_event_enable, Remote::ads_revenue_threshold,
                             Remote::revenue_threshold, Remote::completion_n_level}) {
      config->SetRemoteConfigValue(key, "0");
    }
    // The start-up, which is not here, would have read the link that opened the game.
    if (!A::SessionOpenByPush.has_value()) A::SessionOpenByPush = false;
    // A test may set SessionOpenByPush before calling Start, since only an empty value is filled
    // in above.
    Services().Bind<RuntimeGameConfig>();
    Services().Bind<AnalyticsManager>();
    Services().Bind<FirebaseManager>();
    Step(10);
  }

  // Consent has to be settled before the start, or the events would be held back. The last call
  // takes the events of the start itself, such as the first app_session, out of the way.
  void StartWithConsent() {
    RunState::GdprNotNeeded = true;
    Start();
    TakeEvents();
  }

  /// The events that have arrived since the last call, as "name key=json ...", each checked for the session id.
  std::vector<std::string> TakeEvents(int frames = 12) {
    // Events are sent from the frames, so reading without running any would miss those just
    // logged.
    Step(frames);
    std::vector<std::string> lines;
    const std::vector<Json> events = ReadAnalytics();
    // The old count is where this reading begins and the new size is where the next one will. With
    // 5 events taken and 7 in the journal, the sixth and seventh are returned and _taken becomes
    // 7.
    for (const Json& event : std::span(events).subspan(std::exchange(_taken, events.size()))) {
      std::string& line = lines.emplace_back(event["event"].AsString());
      for (const auto& [key, value] : event["parameters"].Members()) {
        // The session id is different in each run and is checked on its own below. Single quotes
        // spare the expected lines their escapes.
        if (key != "session_id") line += fmt::format(" {}={}", key, ReplaceAll(value.Text(), "\"", "'"));
      }
      // This is the id of the session that is current now, so events have to be taken before
      // another session begins.
      EXPECT_EQ(event["parameters"]["session_id"].AsString(), A::SessionID) << line;
    }
    return lines;
  }

  // Moves the clock by that many days, where 0 stays at the same moment, and begins a session
  // there. The events are given 70 frames to arrive instead of the usual 12.
  std::vector<std::string> SessionAfter(double days) {
    clock.SetUtcNow(DateTime::UtcNow().AddDays(days));
    A::Instance->UpSession();
    return TakeEvents(70);
  }

 private:
  // How many events of the journal have been returned so far.
  size_t _taken = 0;
};

TEST_F(AnalyticsTest, NothingLeavesBeforeConsentAndThenAllInOrder) {
  // Set before Start, so it is kept and shows below as open_by='push'.
  A::SessionOpenByPush = true;
  Start();
  A::LogNotificationOpened(7);
  A::LogDailyShown();
  A::SendAdImpression({.AdType = "interstitial", .Revenue = 1});
  A::LogNewsShown();
  RunFor(5);
  EXPECT_THAT(ReadJournal("analytics.jsonl"), IsEmpty());
  // Waiting for consent covers more than events: until then neither Facebook is initialized nor
  // the advertising id asked for.
  EXPECT_EQ(script->Count(SdkCall::FacebookInit) + script->Count(SdkCall::AdvertisingId), 0);

  RunState::SetGdprAccepted(true);
  // The held events do not come out purely in the order of the calls: the ad impression, logged
  // third, is the first, and the session closes the list.
  EXPECT_THAT(TakeEvents(), ElementsAre(StartsWith("ads_interstitial_impression"), "app_open_notification id=7",
                                        "app_screen_shown screen='daily'", "app_screen_shown screen='news'",
                                        "app_session open_by='push' count=1"));
  // The id has the shape of a UUID whose first four hexadecimal digits are the number of the
  // session, here 1.
  EXPECT_THAT(A::SessionID, testing::MatchesRegex("0001[0-9a-f]{4}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));

  A::AppGDPRAction();
  A::AppIDFAShown();
  // One frame lets out only the first of the two events, so the latest one in the journal is
  // app_gdpr1_action.
  EXPECT_THAT(TakeEvents(1), ElementsAre("app_gdpr1_action"));
  const Json latest = ReadAnalytics().back();
  EXPECT_EQ(latest["user_id"].AsString(), store->GetString("user_id", "none"));
  EXPECT_THAT(latest["user_properties"]["custom_install_date"].AsString(), StartsWith("17817782"));
}

TEST_F(AnalyticsTest, TheCatalogue) {
  // The numbers all differ, so two parameters that were swapped would show. A completed total of 7
  // meets no milestone, so ImageCompleted sends a single event.
  const PictureReport picture{"7", "Daily", "sea", "start", 1, 7, 3, 4, 5, 2};
  // The braces are filled in by about, below: the parameter is color_count=4 in app_game_started
  // and app_game_quit, but color=4 in app_game_ended.
  const std::string common =
      " placement='Daily' picture_id='7' category='sea' picture_started_total=1 "
      "picture_completed_total=7 polygon_count=3 color{}=4 difficulty=5 state='start' size=2 ";
  // One side of the comparison is a std::string so that the text is compared and not the addresses
  // of two literals.
  const auto about = [&](const char* name, const char* rest) {
    return name + ReplaceAll(common, "{}", name == std::string("app_game_ended") ? "" : "_count") + rest;
  };
  // Each entry pairs a call with the regular expression its whole line has to match, so a pattern
  // can stand for a time that varies. Two entries show rules that are easy to break: only the
  // lower-case "true" counts as a permission granted, and a long text is cut between characters.
  // There, 89 letters and two ñ are 91 characters in 93 bytes, and 90 characters in 91 bytes come
  // out.
  const std::vector<std::pair<Action<>, std::string>> catalogue = {
      {[] { A::LogNotificationOpened(1); }, "app_open_notification id=1"},
      {A::AppGDPRAction, "app_gdpr1_action"},
      {A::AppIDFAShown, "app_idfa_shown"},
      {A::AppIDFAAction, "app_idfa_action action='continue'"},
      {[] { A::AppIDFAPermissionAction("true"); }, "app_idfa_permission_action action='ok'"},
      {[] { A::AppIDFAPermissionAction("True"); }, "app_idfa_permission_action action='cancel'"},
      {A::ShowPushRequest, "app_push_request_shown"},
      {A::SendConfirmUserDataErase, "custom_user_data_erase"},
      {[] { A::LogLostStreamingAssets("n", "o", "f"); },
       "lost_streaming_assets new_folder='n' old_folder='o' file='f'"},
      {[] { A::SetABTutorTest("b"); }, "app_ab_test test_name='ab_tutorial' group_name='b'"},
      {[] { A::LogLibraryFirstOpened(1, 2, true, false); },
       "app_library_screen_shown_first time=1 time_gdpr=2 loading_config_success='yes' internet_on='no'"},
      {[] { A::LogLibraryOpened(1, false, true); },
       "app_library_screen_shown time=1 loading_config_success='no' internet_on='yes'"},
      {A::LogLibraryShown, "app_screen_shown screen='library_start'"},
      {A::LogLibraryTapped, "app_screen_shown screen='library_tapped'"},
      {A::LogWorkHistoryShown, "app_screen_shown screen='my_works'"},
      {A::LogAchievementsShown, "app_screen_shown screen='achievements'"},
      {A::LogSettingsShown, "app_screen_shown screen='settings'"},
      {A::LogMusicShown, "app_screen_shown screen='music'"},
      {A::LogWinShown, "app_screen_shown screen='win'"},
      {[] { A::LogCategoryTapped("c"); }, "app_category_tapped category_id='c'"},
      {[] { A::LogGetMoreTapped("plus"); }, "app_bonus_picture_tapped type='plus'"},
      {[] { A::LogTopBannerClickEvent("b"); }, "app_top_banner_tapped type='b'"},
      {[] { A::LogNewsTapped("n"); }, "app_news_screen_action news='n'"},
      {[] { A::LogDeepLinkOpen("q", "7", "t"); }, "app_deeplink_open deeplink_parameter='q' picture_id='7' type='t'"},
      {[] { A::LogDeletedImage("7"); }, "app_picture_deleted image_id='7'"},
      {[] { A::LogSettingsScreenAction("k", "on"); }, "app_settings_screen_action key='k' button='on'"},
      {[] { A::LogRateUs(5, "ok"); }, "app_rate_us rate=5 action='ok'"},
      {[] { A::PlayMusic("m"); }, "app_music_tapped music_id='m'"},
      {[] { A::LogRewardedImage("7", "library"); }, "app_reward_picture_tapped picture_id='7' type='library'"},
      {[] { A::LogDailyRewards({{"hint_count", 3u}}); }, "app_daily_bonus_received hint_count='3'"},
      {[&] { A::NewImageStarted(picture, {6, true, false, 8, 9}); },
       about("app_game_started", "progress=6 premium='yes' type='regular' time_loading_all=8 time_loading_no_ads=9")},
      {[&] { A::LogColoringLeave(picture, 6, 1.5f); }, about("app_game_quit", "progress=6 time=1.5")},
      {[&] { A::ImageCompleted(picture, {6, true, false, 8, 9}); },
       about("app_game_ended", "time=6 type='daily' animated='false' longtap_used=8 longtap_time=9")},
      {[] { A::FirstNewImageStarted(true); }, "app_game_started_first animated='true' time=[0-9]+"},
      {[] { A::Instance->OnShowGDPR(); }, "app_gdpr1_shown time='[0-9.]+'"},
      {A::SecondNewImageStarted, "app_game_started_2"},
      {A::GameProgressFirst33, "app_game_progress_first_33"},
      {A::GameProgressFirst66, "app_game_progress_first_66"},
      {A::GameProgressSecond33, "app_game_progress_2_33"},
      {A::GameProgressSecond66, "app_game_progress_2_66"},
      {A::PolygonColoringFirst, "app_polygon_coloring_first"},
      {A::ColorColoringFirst, "app_color_coloring_first"},
      {A::LogColorTapped, "app_color_tapped counter=1"},
      {A::LogZoomInFirst, "app_zoom_in_first"},
      {A::LogZoomOutFirst, "app_zoom_out_first"},
      {A::LogLongTapUsedFirst, "app_longtap_used_first"},
      {[] { A::LogAreaStarted("7", 1, 2); },
       "app_game_area_started picture_id='7' count_area=1 area_completed_total=2"},
      {[] { A::LogAreaCompleted("7", 1, 2, 0.5f); },
       "app_game_area_completed picture_id='7' count_area=1 area_completed_total=2 time=0.5"},
      {[] { A::LogAreaQuit("7", 1, 2, 0.5f); },
       "app_game_area_quit picture_id='7' count_area=1 area_completed_total=2 time=0.5"},
      {[] { A::LogBoosterItemSelect("7", "Hint", 1, 2); },
       "app_booster_tapped image_id='7' booster_id='Hint' progress=1 count='2'"},
      {[] { A::LogBoosterItemUse("7", "Hint", 1, 2); },
       "app_booster_used image_id='7' booster_id='Hint' progress=1 count='2'"},
      {[] { A::LogRewardedAdBooster("7", "Hint"); }, "app_reward_booster_tapped booster_id='Hint' image_id='7'"},
      {A::LogTappedPromoBoosterHint, "app_promo_booster_tapped"},
      {[] { A::WinScreenShow("1", "2"); }, "app_win_screen_show left_picture_id='1' right_picture_id='2'"},
      {[] { A::WinScreenAction("share"); }, "app_win_screen_action button='share'"},
      {[] { A::AchievementEarned(1); }, "app_ach_performed ach_id=1"},
      {[] { A::AchievementClaim(1, 2, 3, 4, 5); },
       "app_ach_collected ach_id=1 hint_received=2 hint_count=3 magicwand_received=4 magicwand_count=5"},
      {[] { A::GameEventStarted("e"); }, "app_event_started event_id='e'"},
      {[] { A::GameEventEnded("e"); }, "app_event_ended event_id='e'"},
      {[] { A::GameEventStepStarted("e", 1, 2); }, "app_step_started event_id='e' stage=1 step=2"},
      {[] { A::GameEventStepCompleted("e", 1, 2); }, "app_step_completed event_id='e' stage=1 step=2"},
      {[] { A::SendAdImpression({"REWARDED", "u", "p", "n", "q", 0.5, "exact"}); },
       "ads_rewarded_impression revenue=0.5 ad_type='REWARDED' placement='p' adunit_id='u' network_name='n' "
       "network_placement_id='q' precision='exact'"},
      {[] { A::SendGlobalImpression("n", "u", "f", 0.5); },
       "ad_impression ad_platform='AppLovin' ad_source='n' ad_unit_name='u' ad_format='f' value=0.5 currency='USD'"},
      {[] { A::SendInterstitialAuction(0.5f, 1.5, 2.5, "max"); },
       "ads_interstitial_auction multiplier=0.5 static=1.5 video=2.5 adunit='max'"},
      {[] { A::SendInterstitialPotential("p", AdState::no_internet); },
       "ads_interstitial_potential placement='p' type='no_internet'"},
      {[] { A::SendRewardedPotential("p", AdState::success); }, "ads_rewarded_potential placement='p' type='success'"},
      {[] { A::LogRewardReceived("p", 0.5); }, "ads_rewarded_received placement='p' revenue=0.5"},
      {[] { A::LogEvent("types", {{"flag", true}, {"long", std::string(89, 'a') + "ññ"}}); },
       "types flag=1 long='a{89}ñ'"},
  };

  StartWithConsent();
  // All entries run in one session, one after another, and each has to bring exactly one event
  // within two frames. An event too many fails at the entry that caused it.
  for (const auto& [send, expected] : catalogue) {
    send();
    EXPECT_THAT(TakeEvents(2), ElementsAre(testing::MatchesRegex(expected)));
  }
}

TEST_F(AnalyticsTest, MilestonesFollowTheTotalAndOnlySomeReachTheAttributionService) {
  StartWithConsent();
  config->SetRemoteConfigValue(Remote::completion_n_level, "15");
  // Reports a picture finished with that total and returns what follows app_game_ended, which is
  // the first event and is left out. An empty text therefore means that no milestone was met.
  const auto after = [&](int total) {
    A::ImageCompleted({.PictureCompletedTotal = total}, {});
    const std::vector<std::string> events = TakeEvents();
    return Join(std::span(events).subspan(1), ", ");
  };
  EXPECT_EQ(after(1), "app_game_ended_first animated='false'");
  EXPECT_EQ(after(4), "app_game_ended_4_1day");
  EXPECT_EQ(after(5), "app_game_ended_5, app_game_ended_5_1day");
  // From here on a day has passed since the start, and the events ending in 1day no longer come.
  clock.SetUtcNow(DateTime::UtcNow().AddHours(24));
  EXPECT_EQ(after(3), "");
  // The total of 30 has gone past the configured 15 without ever being equal to it, and the event
  // names the configured number.
  EXPECT_EQ(after(30), "onboarding_game_30_end, completion_n_level triggering_level=15");

  A::SendAdImpression({.AdType = "interstitial", .Revenue = 0.25});
  A::SendAdImpression({.AdType = "banner", .Revenue = 0.25});
  // Five pictures bring end005, and of the two impressions just one arrives as ad_revenue. The
  // names are asserted because the lines after them index both entries.
  const std::vector<Json> tracked = ReadAnalytics("adjust");
  ASSERT_THAT(AnalyticsEventNames("adjust"), ElementsAre("end005", "ad_revenue"));
  EXPECT_EQ(tracked[0]["parameters"]["session_id"].AsString(), A::SessionID);
  EXPECT_EQ(tracked[1]["parameters"]["revenue"].AsDouble(), 0.25);
}

TEST_F(AnalyticsTest, SessionsAreCountedByTheDay) {
  StartWithConsent();
  // The start was the first session, so this one, a day later, is the second. A third on the same
  // day brings only app_session.
  EXPECT_THAT(SessionAfter(1), ElementsAre("app_session open_by='launch' count=2", "app_session_1_2"));
  EXPECT_THAT(SessionAfter(0), ElementsAre("app_session open_by='launch' count=3"));
  // The first day has dropped out of the week by the fifth of these.
  for (const int days : {1, 1, 5}) EXPECT_THAT(SessionAfter(days), Not(Contains("app_5days_login")));
  // Back on day 7, a session makes five different days within the week: 1, 2, 3, 7 and 8. Two
  // sessions on day 1 count as one day. Once the event is sent, the stored week is dropped.
  clock.SetUtcNow(DateTime::UtcNow().AddDays(-1));
  EXPECT_THAT(SessionAfter(0), Contains("app_5days_login"));
  EXPECT_FALSE(store->HasKey("prev_week_sessions"));

  // The next session is number 65,536 + 300. Four hexadecimal digits hold only the 300, which is
  // 012c.
  A::SetSessionNumber(65'536 + 299);
  SessionAfter(0);
  EXPECT_THAT(A::SessionID, StartsWith("012c"));
}

TEST_F(AnalyticsTest, RevenueIsSummedUpToEachThreshold) {
  StartWithConsent();
  config->SetRemoteConfigValue(Remote::ads_impression_purchase_counter_event_enable, "1");
  config->SetRemoteConfigValue(Remote::ads_impression_purchase_counter_threshold, "4");
  config->SetRemoteConfigValue(Remote::ads_revenue_threshold, "0.625");
  store->SetString("save_revenue_threshold_step", "[0.25, 0.5]");
  // A banner impression brings no event of its own here, so whatever is returned comes from the
  // thresholds. The amounts are exact in binary, so the sums meet the thresholds without rounding.
  const auto earn = [&] {
    A::SendAdImpression({.AdType = "banner", .Revenue = 0.25});
    return Join(TakeEvents(), ", ");
  };
  // The first step, 0.25, is reached at once, and the sum for the steps starts again from 0.
  EXPECT_EQ(earn(), "revenue_threshold_step threshold=0.25 value=0.25 currency='USD'");
  EXPECT_EQ(earn(), "");
  // The third impression brings the total to 0.75, past 0.625, while the sum for the steps has
  // grown from 0 to 0.5 and meets the second step.
  EXPECT_EQ(earn(),
            "ads_revenue_threshold value=0.75 currency='USD' threshold=0.625, "
            "revenue_threshold_step threshold=0.5 value=0.5 currency='USD'");
  // This is the fourth impression, and 4 times 0.25 makes the sum of 1.
  EXPECT_THAT(earn(), StartsWith("ads_purchase_counter threshold=4 counter_sum=1"));

  A::SetInstallVersion("4.4.9");
  EXPECT_EQ(earn(), "");
  EXPECT_EQ(store->GetInt("ads_impression_revenue_sum_steps_current_step"), 3);
}

TEST_F(AnalyticsTest, AnAbTestIsReportedOnceEvenWithoutAnAdController) {
  StartWithConsent();
  config->SetRemoteConfigValue(Remote::ab_test_name, "ab_areas");
  config->SetRemoteConfigValue(Remote::ab_test_group_name, "ab_area_nointer");
  // A signal that carries false reports nothing and does not use up the one report, which the
  // first signal with true still brings.
  signals->Fire(FirebaseRemoteConfigInitializeSignal{false});
  EXPECT_THAT(TakeEvents(), IsEmpty());

  signals->Fire(FirebaseRemoteConfigInitializeSignal{true});
  signals->Fire(FirebaseRemoteConfigInitializeSignal{true});
  EXPECT_THAT(TakeEvents(), ElementsAre("app_ab_test test_name='ab_areas' group_name='ab_area_nointer'"));
  // The group switches the areas on but leaves the second setting off.
  EXPECT_TRUE(RunState::AreasAvailable());
  EXPECT_FALSE(RunState::AreasInterAvailable());
}

TEST_F(AnalyticsTest, EventsWaitOutAFailedFirebaseCheckUntilALaterSceneRepeatsIt) {
  // The answer has to be scripted before the start, because the first check is made there.
  script->Next(SdkCall::FirebaseDependencies, SdkAnswer::Failure());
  device->Advertising = {.Id = "advertised", .IsTrackingEnabled = true};
  int readyRounds = 0;
  signals->Subscribe<FirebaseAnalyticsInitializeSignal>(&*runtime, [&] { ++readyRounds; });
  StartWithConsent();
  EXPECT_FALSE(FirebaseManager::IsComplete());
  EXPECT_THAT(ReadAnalytics(), IsEmpty());

  // A second check succeeds and lets out the session event that has waited since the start.
  // Repeating it once more sends nothing again.
  FirebaseManager::Instance->Initialize();
  EXPECT_THAT(TakeEvents(), ElementsAre(StartsWith("app_session")));
  EXPECT_EQ(ReadAnalytics().at(0)["user_id"].AsString(), "advertised");
  FirebaseManager::Instance->Initialize();
  EXPECT_THAT(TakeEvents(), IsEmpty());
  EXPECT_EQ(readyRounds, 1) << "a later scene's signal is not handled again";
}

TEST_F(AnalyticsTest, TheUserIdAndTheAttributionAreAskedForOnceAndKept) {
  StartWithConsent();
  EXPECT_EQ(AnalyticsPlatformManager::GetUserId(), device->UniqueIdentifier());
  EXPECT_EQ(store->GetString("kv.an.uid"), device->UniqueIdentifier());

  std::vector<std::string> answers;
  // The first request fails, and the failure is passed on but not kept. The second asks again and
  // succeeds, and the third is answered without the service, hence three answers from two calls.
  script->Next(SdkCall::AdjustAttribution, SdkAnswer::Failure());
  for (int time = 0; time < 3; ++time) {
    AnalyticsPlatformManager::GetAttributionData(
        [&](const auto& data) { answers.push_back(data ? data->ToString() : "none"); });
    Step();
  }
  const std::string organic = R"({"Network":"Organic","Campaign":null,"CreativeId":null})";
  EXPECT_THAT(answers, ElementsAre("none", organic, organic));
  EXPECT_EQ(script->Count(SdkCall::AdjustAttribution), 2);
}

}  // namespace
}  // namespace Kavento::Faceton
