/*
 * Counts sessions, reports each with "app_session", and holds back the analytics start-up until
 * consent is settled. Initialize numbers the session and starts CoWaitGdpr, which brings up
 * Facebook, then Firebase if it is ready, and calls NewSession once it is known whether a push
 * opened the game. The signals for Firebase and the remote config may arrive before or after
 * consent, so flags in the instance record what has already happened. The session's id, start time
 * and push state are static and are cleared for each new game.
 */
#include "services/analytics/analytics_manager.h"

#include "ads/ads_manager.h"
#include "ads/faceton_ads_controller.h"
#include "engagement/events/game_events_manager.h"
#include "engagement/reminders/local_pushes_manager.h"
#include "engine/core/application.h"
#include "engine/core/guid.h"
#include "engine/core/log.h"
#include "engine/core/signal_bus.h"
#include "engine/core/string_utils.h"
#include "engine/scene/runtime.h"
#include "engine/storage/key_value_store.h"
#include "platform/facebook_sdk.h"
#include "platform/firebase.h"
#include "services/analytics/analytics_platform_manager.h"
#include "shell/config/game_config.h"
#include "shell/debug/debug_manager.h"
#include "shell/signals/startup_signals.h"
#include "state/catalogue/image_library.h"
#include "state/runtime_game_config.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton {
namespace {

using Key = GameEnums::UserPrefsKeys;

constexpr char kFirstOpenTimeKey[] = "first_open_time";
constexpr char kWeekSessionsKey[] = "prev_week_sessions";
// Serves both as the key in the store and as the name of the Firebase user property.
constexpr char kInstallDate[] = "custom_install_date";

constexpr Injected<KeyValueStore> store;

/// A GUID whose first four digits count the sessions.
std::string GenerateSessionID(int counter) { return fmt::format("{:04x}{}", counter & 0xFFFF, NewGuid().substr(4)); }

// The flags are set before the name is checked, so an unknown group is logged as an error but
// plays like the control group, with both flags off.
void AbTestAreas(const std::string& group) {
  const bool hasInterstitials = group == "ab_area_inter_test";
  const bool hasAreas = hasInterstitials || group == "ab_area_nointer";
  RunState::SetAreasAvailable(hasAreas);
  RunState::SetAreasInterAvailable(hasInterstitials);
  if (hasAreas || group == "ab_areas_control") {
    Log::Info("case " + group);
  } else {
    Log::Error("Wrong group name: " + group);
  }
}

// Clearing the push state makes CoWaitGdpr wait again in the next game, instead of reporting the
// previous game's answer.
[[maybe_unused]] const bool kEachGameHasItsOwnSession = (Runtime::AddFreshStart([] {
                                                           AnalyticsManager::SessionID.clear();
                                                           AnalyticsManager::ThisSessionStartTime = {};
                                                           AnalyticsManager::SessionOpenByPush.reset();
                                                         }),
                                                         true);

}  // namespace

void AnalyticsManager::Initialize() {
  // Stands before the check for an instance, so a repeated call restarts the clock that OnShowGDPR
  // reads and does nothing else.
  _end = DateTime::UtcNow();
  if (Instance) return;

  Instance = this;
  SetSessionId();
  AnalyticsPlatformManager::Init();
  _signalBus->Subscribe<FirebaseInitializeSignal>(this, &AnalyticsManager::OnFirebaseInitialize);
  _signalBus->Subscribe<FirebaseRemoteConfigInitializeSignal>(this, &AnalyticsManager::OnRemoteConfigInitialize);
  StartRoutine(CoWaitGdpr());
}

// The id changes at once, but "app_session" follows a second later, so a push noted within that
// second is still reported with it.
void AnalyticsManager::UpSession() {
  SetSessionId();
  StartRoutine(CoDelayedSession());
}

int AnalyticsManager::SessionNumber() { return UserPrefsManager::GetInt(Key::session_id_counter); }
void AnalyticsManager::SetSessionNumber(int number) { UserPrefsManager::SetInt(Key::session_id_counter, number, true); }

DateTime AnalyticsManager::FirstOpenTime() {
  return DateTime::Parse(store->GetString(kFirstOpenTimeKey)).value_or(DateTime());
}

void AnalyticsManager::SetFirstOpenTime(DateTime time) { store->SetString(kFirstOpenTimeKey, time.ToString()); }

std::string AnalyticsManager::InstallVersion() { return UserPrefsManager::GetString(Key::install_version); }

void AnalyticsManager::SetInstallVersion(const std::string& version) {
  UserPrefsManager::SetString(Key::install_version, version, true);
}

void AnalyticsManager::LogEvent(const std::string& eventName, AnalyticsParameters parameters, Analytics analytics,
                                bool threadUnsafe) {
  AnalyticsPlatformManager::SendEvent(eventName, std::move(parameters), analytics, threadUnsafe);
}

void AnalyticsManager::OnShowGDPR() {
  const DateTime now = DateTime::UtcNow();
  // Reports the milliseconds since Initialize or the previous showing, then measures the next one
  // from here.
  LogEvent("app_gdpr1_shown", {{"time", fmt::to_string((now - _end).TotalMilliseconds())}});
  _end = now;
}

void AnalyticsManager::SetSessionId() {
  SetSessionNumber(SessionNumber() + 1);
  // Session 26 gives an id that starts with "001a". The count wraps after four hexadecimal digits,
  // so session 65537 starts with "0001".
  SessionID = GenerateSessionID(SessionNumber());
  ThisSessionStartTime = DateTime::Now();
}

Routine AnalyticsManager::CoWaitGdpr() {
  co_await WaitUntil(RunState::GdprAcceptedOrNotNeeded);
  _isConsentSettled = true;
  // Must be read before the next line sets the mark, or no session would ever count as the first.
  // FirebaseInitialized uses it, so it also has to precede that call.
  _isFirstSession = !UserPrefsManager::GetBoolean(Key::first_initialize);
  UserPrefsManager::SetBoolean(Key::first_initialize, true, true);
  InitializeFB();
  // Whichever comes second, consent or Firebase, runs FirebaseInitialized: here if Firebase was
  // ready first, otherwise OnFirebaseInitialize does.
  if (_isFirebaseReady) FirebaseInitialized();
  co_await WaitUntil([] { return SessionOpenByPush.has_value(); });
  NewSession();
}

Routine AnalyticsManager::CoDelayedSession() {
  co_await Seconds(1);
  NewSession();
}

void AnalyticsManager::InitializeFB() {
  FacebookSdk& facebook = Inject<FacebookSdk>();
  if (facebook.IsInitialized()) return;
  facebook.Init([] { Inject<FacebookSdk>().ActivateApp(); }, Guarded(this, [this](bool isGameShown) {
                  // When the game is shown again this tries once more, and the check at the top
                  // ends it if the SDK is already initialised.
                  if (isGameShown) InitializeFB();
                }));
}

void AnalyticsManager::NewSession() {
  const int count = SessionNumber();
  // Leaves false rather than an empty value, so the state stays known and a later session reports
  // "launch" unless a new push sets it.
  const bool isOpenByPush = std::exchange(SessionOpenByPush, false).value_or(false);
  LogEvent("app_session", {{"open_by", isOpenByPush ? "push" : "launch"}, {"count", count}});
  CheckPrevWeekSessions();

  // Compares calendar days, not hours: after a first opening on Monday at 23:50, Tuesday at 00:10
  // qualifies and Wednesday does not.
  const bool isDayAfterFirst = FirstOpenTime().Date().AddDays(1) == DateTime::Today();
  if (count == 1) {
    SetFirstOpenTime(DateTime::Now());
    SetInstallVersion(std::string(Application::Version()));
  } else if (isDayAfterFirst && !UserPrefsManager::GetBoolean(Key::session_1_2_tracked)) {
    // Marked before sending, so further sessions on that day do not repeat the event.
    UserPrefsManager::SetBoolean(Key::session_1_2_tracked, true, true);
    SendNextDayAfterSession1();
  }
  if (LocalPushesManager::Instance) LocalPushesManager::Instance->PlanningNotifications();
}

// Keeps a list of the distinct days with a session and reports once it holds five. With Monday,
// Tuesday, Wednesday and Friday stored, a session on Saturday reports and deletes the list, and
// the next session begins a new one.
void AnalyticsManager::CheckPrevWeekSessions() {
  constexpr int kDaysLookedBack = 7;
  constexpr size_t kDaysReported = 5;

  const DateTime today = DateTime::Today();
  std::vector<std::string> days;
  for (const std::string& text : Split(store->GetString(kWeekSessionsKey), ',')) {
    const std::optional<DateTime> day = DateTime::Parse(text);
    // Today is already listed, so a second session on the same day changes nothing.
    if (day == today) return;
    // An empty optional compares less than any date, so text that does not parse drops out here
    // together with days that are too old.
    if (day >= today.AddDays(-kDaysLookedBack)) days.push_back(text);
  }
  days.push_back(today.ToString());

  if (days.size() < kDaysReported) {
    store->SetString(kWeekSessionsKey, Join(days, ","));
  } else {
    LogPeviousWeekSessions();
    store->DeleteKey(kWeekSessionsKey);
  }
  store->Save();
}

void AnalyticsManager::OnFirebaseInitialize(const FirebaseInitializeSignal& signal) {
  // A failure does not count as handled, or the check that a later scene repeats could never help.
  if (!signal.IsComplete || std::exchange(_isFirebaseReady, true)) return;
  // Before consent only the flag is left behind, for CoWaitGdpr to find.
  if (_isConsentSettled) FirebaseInitialized();
}

void AnalyticsManager::FirebaseInitialized() {
  // The platforms hear of Firebase first, ahead of the user property and of the signal that
  // announces analytics as ready.
  AnalyticsPlatformManager::FirebaseInited();
  DebugManager::SetInitializedAnalytics(true);
  SetCustomInstallDateUserProperty();
  _signalBus->Fire<FirebaseAnalyticsInitializeSignal>();

  if (RuntimeGameConfig::IsNewUser) {
    _runtimeGameConfig->Settings()->SetShowDigits(true);
    _runtimeGameConfig->Settings()->SetHintsEnable(true);
    _runtimeGameConfig->ImageLibrary().FirebaseInitialized();
  }
  if (GameEventsManager::Instance && _runtimeGameConfig->IsInitGameEvents) {
    GameEventsManager::Instance->Initialize(_runtimeGameConfig->GameEvents());
  }
}

void AnalyticsManager::SetCustomInstallDateUserProperty() {
  constexpr char kUnknownDate[] = "0";
  // The exchange uses up the first-session mark, so a later call cannot stamp a new date.
  const bool isNewInstall = store->GetInt("canForcePremiumImages", 1) != 0 && std::exchange(_isFirstSession, false);
  // A known date is kept. An older installation without one stores and reports "0", and does so
  // again at each start.
  if (!isNewInstall && store->GetString(kInstallDate, kUnknownDate) != kUnknownDate) return;

  const std::string date = isNewInstall ? std::to_string(DateTime::UtcNow().ToUnixMilliseconds() / 1000) : kUnknownDate;
  store->SetString(kInstallDate, date);
  store->Save();
  Inject<FirebaseAnalytics>().SetUserProperty(kInstallDate, date);
}

void AnalyticsManager::OnRemoteConfigInitialize(const FirebaseRemoteConfigInitializeSignal& signal) {
  // A failed fetch marks nothing as reported, so a later successful one can still send the test.
  if (!signal.FetchSuccess) return;
  if (auto* const ads = AdsManager::GetController<FacetonAdsController>()) ads->OnRemoteConfigInited();

  const std::string test = _gameConfig->GetRemoteConfigValue(GameEnums::RemoteConfigs::ab_test_name);
  const std::string group = _gameConfig->GetRemoteConfigValue(GameEnums::RemoteConfigs::ab_test_group_name);
  const std::string reported = UserPrefsManager::GetString(Key::sended_ab_test_events);
  // Names are compared whole after splitting, so "ab_1" is not mistaken for "ab_10" in "ab_10;".
  if (test.empty() || group.empty() || std::ranges::count(Split(reported, ';'), test) > 0) return;

  // Recorded before the group is applied and logged, so both happen once for each test name:
  // "ab_x;" becomes "ab_x;ab_areas;", and a later fetch of that test stops at the check above.
  UserPrefsManager::SetString(Key::sended_ab_test_events, reported + test + ";", true);
  if (test == "ab_areas") AbTestAreas(group);
  LogAppABTest(test, group);
}

}  // namespace Kavento::Faceton
