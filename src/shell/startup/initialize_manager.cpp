/*
 * Runs the start-up as one routine that ends by loading the project list scene. A full start
 * brings up ads, loads the stored state, asks the servers for their configuration, settles consent
 * and remote values, then activates ads; a soft restart goes through the server and remote steps
 * alone. Callbacks and signals report by setting flags on the object, and the routine waits on
 * those flags, some with a time limit and some without. What must happen once is guarded by
 * statics, which outlive the object.
 */
#include "shell/startup/initialize_manager.h"

#include "ads/ads_manager.h"
#include "ads/ads_signal_helper.h"
#include "ads/faceton_ads_controller.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/signal_bus.h"
#include "engine/core/string_utils.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/scene/runtime.h"
#include "library_ui/tabs/ui_main_tab_controller.h"
#include "platform/app_links.h"
#include "services/analytics/analytics_manager.h"
#include "services/android/status_bar_wrapper.h"
#include "services/links/deep_links_manager.h"
#include "shell/config/game_config.h"
#include "shell/debug/anr_catcher.h"
#include "shell/lifecycle/coroutine_manager.h"
#include "shell/scenes/scene_loader.h"
#include "shell/scenes/ui_splash_screen.h"
#include "shell/signals/startup_signals.h"
#include "state/catalogue/image_library.h"
#include "state/models/remote_config_model.h"
#include "state/runtime_game_config.h"
#include "state/sync/database_manager.h"

namespace Kavento::Faceton {
namespace {

using RemoteKey = GameEnums::RemoteConfigs;

// Limits of the three waits that may give up. The consent wait is skipped when the ad stack times
// out, so together they hold a full start back by at most 5 + 1 + 4 = 10.
constexpr double kRemoteConfigPatience = 4;
constexpr double kAdStackPatience = 5;
constexpr double kConsentPatience = 1;

}  // namespace

// The comma expression registers the reset and then yields true, which just gives the constant a
// value. After the reset, the next start-up sets up the ANR catcher and the ads again.
const bool InitializeManager::_forgottenByEachGame = (Runtime::AddFreshStart([] {
                                                        _isInitializedAnrCatcher = false;
                                                        _areAdsStarted = false;
                                                      }),
                                                      true);

void InitializeManager::Initialize() {
  Inject<Application>().IsLoading = true;
  StatusBarWrapper::Initialize();
  _splashScreen->Show({});
  StartAnrCatcherOnce();
  // Subscribed before the routine starts: the signal is fired once, and if it were missed, the
  // wait for it would run to its limit.
  _signalBus->Subscribe<FirebaseRemoteConfigInitializeSignal>(this,
                                                              &InitializeManager::OnFirebaseRemoteConfigInitialized);
  _signalBus->Subscribe<OpenMyWorksFromNotificationSignal>(this, &InitializeManager::OnOpenMyWorksFromNotification);
  RuntimeGameConfig::IsShowBoosterAnimInThisSession = false;
  _globalCoroutineManager->StartRoutine(CoCheckIDFA());
}

void InitializeManager::Dispose() { Inject<Application>().IsLoading = false; }

void InitializeManager::StartAnrCatcherOnce() const {
  // The flag is set even when the value turns the catcher off, so a value fetched later in this
  // start changes nothing until the flag is cleared. A value that is not configured counts as 0,
  // which means off.
  if (std::exchange(_isInitializedAnrCatcher, true)) return;
  if (_gameConfig->GetRemoteConfigValue(RemoteKey::anr_catcher_enable, 0) >= 1) AnrCatcher::Activate(true);
}

void InitializeManager::OnOpenMyWorksFromNotification() {
  UIMainTabController::LastPage = GameEnums::MainMenuTabs::MyWorks;
}

Routine InitializeManager::CoCheckIDFA() {
  // The session id comes from another start hook of this scene.
  if (AnalyticsManager::SessionID.empty()) co_await NextFrame();
  co_await Initialization();
}

Routine InitializeManager::Initialization() {
  if (RuntimeGameConfig::IsStartNewSession) {
    // Has to come before the wait in CoCheckNextScene: only the callback of this read sets
    // _readConfigsFinished, and that wait has no time limit.
    LoadDataFromServer();
    co_await CoCheckNextScene();
  } else {
    PrepareDevice();
    co_await CoInitialization();
  }
}

void InitializeManager::PrepareDevice() const {
  Inject<Input>().MultiTouchEnabled = false;
  _gameConfig->CreateDirectories(_gameConfig->DirectoriesToCreate);
  _gameConfig->FrameRate = Display::RefreshRate();
  // On a first start the state is loaded later than this, so IsInitialized must be tested before
  // the settings are touched. Until then green mode counts as off.
  _gameConfig->SetFrameMode(RuntimeGameConfig::IsInitialized && _runtimeGameConfig->Settings()->GreenMode());
}

Routine InitializeManager::CoInitialization() {
  StartAdsOnce();
  co_await CoLoadStoredState();
  LoadDataFromServer();
  co_await CoSettleConsent();
  CheckOpenByPush();
  co_await RemoteConfigResult();
  // Needs the state loaded above. After a failed or late fetch, this brings back the values stored
  // by an earlier one; after a successful fetch it sets the same values again.
  ApplyStoredRemoteValues();
  AdoptConfigOfNewVersion();
  // May build the picture lists at once, and they depend on the library filter in GameConfig and
  // on the adopted configuration. Both steps above must therefore be done first.
  _runtimeGameConfig->ImageLibrary().RemoteConfigLoaded();
  co_await WaitUntil([this] { return _readConfigsFinished; });
  co_await NextFrame();
  // Ads that are not ready do not hold the game back. The static handle keeps a second start-up
  // from adding another waiting routine while one exists.
  if (AdsManager::IsInited() && RuntimeGameConfig::GdprAcceptedOrNotNeeded()) {
    ActivateAds();
  } else if (!_lateAds) {
    _lateAds = _globalCoroutineManager->StartRoutine(CoActivateLateAds());
  }
  _sceneLoader->LoadScene(GameEnums::Scenes::ProjectList);
  StatusBarWrapper::SetActive(true, StatusBarTheme::Black);
}

Routine InitializeManager::CoCheckNextScene() {
  co_await WaitUntil([this] { return _readConfigsFinished; });
  co_await RemoteConfigResult();
  _runtimeGameConfig->ImageLibrary().RemoteConfigLoaded();
  co_await NextFrame();
  _sceneLoader->LoadScene(GameEnums::Scenes::ProjectList);
}

void InitializeManager::StartAdsOnce() const {
  if (std::exchange(_areAdsStarted, true)) return;
  // The controller is set before the ad stack is initialised, and ActivateAds later fetches this
  // same type back.
  AdsManager::SetController(
      std::make_shared<FacetonAdsController>(Inject<AdsSignalHelper>(), *_gameConfig, AdsManager::Platform()));
  AdsManager::Initialize();
}

Routine InitializeManager::CoLoadStoredState() {
  // The callback just raises a flag, so the wait below works whether it is called at once or
  // later. There is no time limit, because the steps that follow read the state.
  _runtimeGameConfig->Initialize(true, Guarded(this, [this] { _isStateLoaded = true; }));
  co_await WaitUntil([this] { return _isStateLoaded; });
}

void InitializeManager::LoadDataFromServer() {
  DatabaseManager::Status = GameEnums::DatabaseStatus::Connectivity;
  _databaseManager->ReadConfigs(Guarded(this, [this] { _readConfigsFinished = true; }));
}

// Whether consent applies is the ad SDK's to say. When it stays silent, the game starts without ads.
Routine InitializeManager::CoSettleConsent() {
  // On a timeout consent is left untouched here; CoActivateLateAds deals with it once the ad stack
  // is ready.
  if (!co_await WaitUntil(AdsManager::IsInited, kAdStackPatience)) co_return;
  AcceptConsentWhereItApplies();
  co_await WaitUntil(RuntimeGameConfig::GdprAcceptedOrNotNeeded, kConsentPatience);
}

void InitializeManager::AcceptConsentWhereItApplies() {
  // Does nothing once consent is recorded or where it does not apply, so the start-up and the late
  // routine can both call it without reporting consent twice.
  if (RuntimeGameConfig::GdprAccepted() || !RuntimeGameConfig::IsShowGDPR) return;
  RuntimeGameConfig::SetGdprAccepted(true);
  AdsManager::SetConsentState(true);
  AnalyticsManager::AppGDPRAction();
}

// An ad stack that is ready only after the start-up gets what the start-up would have given it.
Routine InitializeManager::CoActivateLateAds() {
  // Uses statics alone, so it can go on waiting, without limit, after the manager is gone.
  co_await WaitUntil(AdsManager::IsInited);
  AcceptConsentWhereItApplies();
  co_await WaitUntil(RuntimeGameConfig::GdprAcceptedOrNotNeeded);
  ActivateAds();
}

// Once a process. Analytics holds the first session back until this has said how the game was opened.
void InitializeManager::CheckOpenByPush() {
  if (AnalyticsManager::SessionOpenByPush.has_value()) return;
  // Set before the link is parsed, so that each early return leaves a definite answer. With host
  // "notification", a type of "12" turns it to true and logs 12, while "abc" leaves it false.
  AnalyticsManager::SessionOpenByPush = false;
  const auto link = DeepLinksManager::DeepLinkData::Parse(Inject<AppLinks>().LaunchLink());
  const auto type = link.Parameters.find("type");
  if (link.Host != "notification" || type == link.Parameters.end()) return;
  Log::Info("[ReceiveNotification] type: " + type->second);
  if (const auto id = ParseNumber<std::int32_t>(type->second)) {
    AnalyticsManager::SessionOpenByPush = true;
    AnalyticsManager::LogNotificationOpened(*id);
  }
}

WaitUntil InitializeManager::RemoteConfigResult() const {
  return WaitUntil([this] { return _firebaseRemoteConfigInitialized; }, kRemoteConfigPatience);
}

void InitializeManager::ApplyStoredRemoteValues() const {
  for (const auto& [key, text] : _runtimeGameConfig->RemoteConfig()->Configs) {
    // An empty stored text must not replace the value that GameConfig already has.
    if (!text.empty()) _gameConfig->SetRemoteConfigValue(key, text);
  }
}

// Until the servers send a configuration, the version is not stamped, so that the next start adopts it.
void InitializeManager::AdoptConfigOfNewVersion() const {
  VersionsModel::ConfigModel& configs = _runtimeGameConfig->Configs();
  const std::optional<VersionsModel::ConfigModel>& served = _runtimeGameConfig->Versions()->Config();
  // Once the version is stamped, later starts of the same version keep the adopted configuration,
  // even if the servers send a different one.
  if (configs.AppVersion == Application::Version() || !served) return;
  configs.SetConfig(*served);
  configs.AppVersion = Application::Version();
  _runtimeGameConfig->SaveConfigs();
}

void InitializeManager::ActivateAds() {
  // The controller hears that the remote values are settled before ads are activated. StartAdsOnce
  // must have set it by then.
  AdsManager::GetController<FacetonAdsController>()->OnRemoteConfigInited();
  AdsManager::ActivateAds();
}

}  // namespace Kavento::Faceton
