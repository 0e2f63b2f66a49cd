/*
 * Builds the main menu's pages, reveals them from under the splash screen and then hands over to
 * the popup chain. Awake connects the signals and clears outdated scroll positions; Initialize
 * reads the one-time flags, fills the pages and starts the coroutines that need later frames.
 * CreateLibrary runs again when progress changes the work history, so its steps must cope with
 * categories that are already there. _firstStart, read once in Initialize, holds back the event
 * and the remote categories for a new player.
 */
#include "library_ui/main_menu/ui_main_menu.h"

#include "ads/ads_manager.h"
#include "engagement/daily/ui_daily_tab_page.h"
#include "engagement/events/game_events_manager.h"
#include "engagement/reminders/local_pushes_manager.h"
#include "engine/core/clock.h"
#include "engine/core/reply.h"
#include "engine/core/signal_bus.h"
#include "engine/core/string_utils.h"
#include "engine/render/display.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/ui_tweens.h"
#include "library_ui/library/category_ids.h"
#include "library_ui/library/ui_category_tab_page_with_pool.h"
#include "library_ui/main_menu/popup_chain.h"
#include "library_ui/main_menu/saved_scroll_keys.h"
#include "library_ui/my_works/ui_work_history_tab_page.h"
#include "library_ui/tabs/ui_main_tab_controller.h"
#include "library_ui/tiles/preview_redraws.h"
#include "library_ui/tiles/ui_image_loading_item.h"
#include "platform/java_bridge.h"
#include "services/analytics/analytics_manager.h"
#include "services/links/deep_links_manager.h"
#include "shell/config/game_config.h"
#include "shell/input/back_button_manager.h"
#include "shell/network/internet_manager.h"
#include "shell/network/network_manager.h"
#include "shell/scenes/scene_loader.h"
#include "shell/scenes/ui_splash_screen.h"
#include "shell/signals/image_list_signals.h"
#include "shell/signals/main_menu_signals.h"
#include "state/catalogue/image_library.h"
#include "state/catalogue/work_history_images.h"
#include "state/runtime_game_config.h"
#include "state/sync/database_manager.h"
#include "toolkit/prefs/user_prefs_manager.h"
#include "toolkit/theme/theme.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::MainMenuTabs;
using GameEnums::RemoteConfigs;
using GameEnums::UserPrefsKeys;

constexpr int kBackPressesToLeave = 2;
constexpr double kReminderInterval = 60;
constexpr double kConnectionPollInterval = 1;
constexpr double kContentLifeHours = 1;

// Fractions are cut off, so 1.2345 seconds give 1234. An int holds about 24 days of milliseconds.
int Milliseconds(double seconds) { return static_cast<int>(seconds * 1000); }

}  // namespace

void UIMainMenu::TryCheckBonusImage() {
  // A link may arrive while there is no menu; the stored id then waits for CheckShowPopups.
  if (Instance) Instance->_popups->CheckBonusImage();
}

void UIMainMenu::Initialize() {
  // Stays true for this whole menu, even if the preference changes while it is open.
  _firstStart = !UserPrefsManager::GetBoolean(UserPrefsKeys::first_new_image_started);
  _popups->ShowsGameEvent = !_firstStart;
  // Taking the request also clears it, so the next menu greets the player as usual.
  _skipScreens = std::exchange(RuntimeGameConfig::GoToAchievements, false);
  if (_skipScreens) UIMainTabController::LastPage = MainMenuTabs::Achievements;
  if (RuntimeGameConfig::IsNewUser) RuntimeGameConfig::SkipRestart = false;
  RuntimeGameConfig::StartGameState = "start";
  RuntimeGameConfig::ViewMode = GameEnums::ImageListMode::WorkHistory;

  // Saved scroll positions are fractions of lengths that only a layout gives.
  RebuildLayout(Owner());
  _dailyTabPage->Initialize(_runtimeGameConfig->DailyImages());
  CreateLibrary(true);
  _categoryTabController->Initialize();

  LogOpened();
  RefreshStaleContent();
  // Only starts here: Initialize returns while the cover is still up and clicks are still blocked.
  StartRoutine(CoReveal());
  StartRoutine(CoReplanReminder());
}

void UIMainMenu::Awake() {
  Instance = this;
  ForgetOutdatedScrollPositions();
  // A false flag is used up here: the daily achievement progresses once, and the flag goes back to
  // true for the next menu.
  if (!std::exchange(RuntimeGameConfig::CheckAchievementsAtLogin, true)) _runtimeGameConfig->ProgressDaylyAchievement();
  AddBackAction();
  _gameConfig->FrameRate = Display::RefreshRate();
  _gameConfig->SetFrameMode(_runtimeGameConfig->Settings()->GreenMode());

  _signalBus->Subscribe<ProgressImageUpdateSignal>(this, &UIMainMenu::OnProgressImageUpdate);
  _signalBus->Subscribe<MyWorksChangeShowFinished>(this, [this] { InitializeWorkHistory(false); });
  _signalBus->Subscribe<CheckUnlockedImageSignal>(this, &UIMainMenu::CreateBonusPage);
  DeepLinksManager::OnBonusImageWaiting.Subscribe(this, TryCheckBonusImage);
  _mainTabController->OnOpenLibraryPage.Subscribe(_popups.Get(), &PopupChain::OnOpenLibraryPage);
  // PopupChain raises this before it shows the start window, and opens the event's page after it,
  // so the page has to be made now.
  _popups->OnAnnouncingGameEvent.Subscribe(this, [this] { CreateGameEventPage({.SetFirst = true}); });
}

void UIMainMenu::OnEnable() {
  if (!InternetManager::CheckInternetConnection()) StartRoutine(CoCheckInternetConnection());
}

/// The hint must not follow its picture to the suggestions of the finish screen.
void UIMainMenu::OnDestroy() { UIImageLoadingItemBase::ResetAnimatedKey(); }

void UIMainMenu::ForgetOutdatedScrollPositions() {
  if (_store->GetInt(SavedScrollKeys::kOutdated) != 1) return;
  _store->SetInt(SavedScrollKeys::kOutdated, 0);
  for (const std::string_view key : SavedScrollKeys::kAll) _store->DeleteKey(key);
  // Saving comes last, so that it covers both the cleared flag and the deleted positions.
  _store->Save();
}

void UIMainMenu::AddBackAction() {
  Inject<BackButtonManager>().AddAction(Guarded(this, &UIMainMenu::CloseApplication), this, kBackPressesToLeave);
}

/// The game only goes to the background, so the action that has just left the stack is needed again.
void UIMainMenu::CloseApplication() {
  AddBackAction();
  JavaBridge& java = Inject<JavaBridge>();
  // With true, Android moves the task to the back even when this activity is not its root.
  java.Call(java.Activity(), "moveTaskToBack", {true});
}

void UIMainMenu::OnProgressImageUpdate(const ProgressImageUpdateSignal& signal) {
  // The whole library is filled again, not just the work history, as the other pages show the same
  // pictures' progress.
  if (signal.UpdateWorkHistory) CreateLibrary(false);
}

void UIMainMenu::CreateLibrary(bool saveWorkHistoryScrollPos) {
  const ImageLibrary& library = _runtimeGameConfig->ImageLibrary();
  const GameEventsManager& event = *GameEventsManager::Instance;
  RuntimeGameConfig::AnimatedItemKey.clear();
  InitializeWorkHistory(saveWorkHistoryScrollPos);
  if (!_firstStart && event.IsStarted() && !event.IsFinished()) CreateGameEventPage({});
  CreateCategoryTabPage(CategoryIds::kNewImages, "new_images", &library.NewImagesDict());
  // Has to follow the new pictures' category, whose page it looks up.
  CheckFirstTileHint();
  CreateBonusPage();
  CreateCategoryTabPage(CategoryIds::kPopulars, "popular", &library.PopularImagesDict());
  if (!_firstStart) CreateRemoteCategories();
  CheckStartTab();
}

void UIMainMenu::InitializeWorkHistory(bool saveScrollPos) {
  _workHistoryTabPage->Initialize(_runtimeGameConfig->WorkHistoryImages().Dict(), saveScrollPos);
}

/// A category without pictures is left out, but one that is there already is emptied.
void UIMainMenu::CreateCategoryTabPage(const std::string& categoryId, const std::string& nameKey,
                                       const ImageMap* pictures, CategoryOptions options) {
  // A null dictionary is skipped even for a category that exists, which then keeps the pictures it
  // has.
  if (!pictures || (pictures->empty() && !_categoryTabController->HasCategory(categoryId))) return;
  _categoryTabController->AddCategory(categoryId, nameKey, *pictures, options);
}

void UIMainMenu::CreateBonusPage() {
  // Unlike the other categories, this one is passed on even when it has no pictures.
  _categoryTabController->AddCategory(CategoryIds::kBonuses, "bonuses",
                                      _runtimeGameConfig->ImageLibrary().BonusImagesDict());
}

void UIMainMenu::CreateGameEventPage(CategoryOptions options) {
  GameEventsManager& event = *GameEventsManager::Instance;
  event.OnFinishEventSignal.Subscribe(this, &UIMainMenu::OnGameEventFinished);
  _categoryTabController->AddCategory(CategoryIds::kGameEvent, "event_tab", event.EventDict(), options);
}

void UIMainMenu::CreateRemoteCategories() {
  // "Animals;Food" gives two categories, named by the keys "category_animals" and "category_food".
  // The ids keep their case for the lookup of their pictures.
  for (const std::string& id : Split(_gameConfig->GetRemoteConfigValue(RemoteConfigs::categories_order), ';')) {
    CreateCategoryTabPage(id, "category_" + ToLowerAscii(id),
                          _runtimeGameConfig->ImageLibrary().GetCategoryImagesDict(id), {.CreateImediately = false});
  }
}

void UIMainMenu::OnGameEventFinished() {
  // CreateGameEventPage subscribes again whenever it makes the page anew.
  GameEventsManager::Instance->OnFinishEventSignal.Unsubscribe(this);
  // The page goes before the chain is told, so the finish window does not open over a page of a
  // finished event.
  _categoryTabController->RemoveCategory(CategoryIds::kGameEvent);
  _popups->OnGameEventFinished();
}

/// From a certain session on, a player with work in progress is taken straight to it.
void UIMainMenu::CheckStartTab() {
  // A player who returns from a picture is left on the tab that was open.
  if (_sceneLoader->IsFromViewer || _runtimeGameConfig->WorkHistoryImages().InProgressCount() == 0) return;
  const int firstSession = _gameConfig->GetRemoteConfigValue(RemoteConfigs::start_myworks, 0);
  // With a setting of 3, session 2 stays on the usual tab and sessions from 3 on open the works.
  // The default of 0 turns this off.
  if (firstSession > 0 && AnalyticsManager::SessionNumber() >= firstSession) {
    _signalBus->Fire(OpenMainTabPageSignal{.TabId = MainMenuTabs::MyWorks});
  }
}

void UIMainMenu::CheckFirstTileHint() {
  const Handle<UICategoryTabPageWithPool> page = _categoryTabController->PageOf(CategoryIds::kNewImages);
  // The page is missing when there are no new pictures, and then the old hint is reset as well.
  if (page && _firstStart && !_runtimeGameConfig->HasCompleted()) {
    StartRoutine(CoShowHint(page));
  } else {
    UIImageLoadingItemBase::ResetAnimatedKey();
  }
}

void UIMainMenu::LogOpened() const {
  const bool hasConfig = !NetworkManager::IsHaveNetworkError;
  const bool wasOnline = DatabaseManager::IsHaveInternetWhileUpdated;
  if (!UserPrefsManager::GetBoolean(UserPrefsKeys::first_library_open)) {
    // Set before logging, so later menus skip this event for good.
    UserPrefsManager::SetBoolean(UserPrefsKeys::first_library_open, true, true);
    AnalyticsManager::LogLibraryFirstOpened(Milliseconds(Time::Now()), RuntimeGameConfig::GdprShowTimeMs, hasConfig,
                                            wasOnline);
  }
  // A first opening that is no return from the viewer logs both events. This one counts from the
  // start of the session, the one above takes the clock as it is.
  if (!_sceneLoader->IsFromViewer) {
    AnalyticsManager::LogLibraryOpened(Milliseconds(Time::Now() - RuntimeGameConfig::StartSessionTime), hasConfig,
                                       wasOnline);
  }
}

void UIMainMenu::RefreshStaleContent() const {
  // Content updated at 10:30 UTC is still fresh at 11:30 and stale at 11:31.
  const bool isStale = RuntimeGameConfig::TimeLastUpdateDataBase < DateTime::UtcNow().AddHours(-kContentLifeHours);
  if (isStale && InternetManager::CheckInternetConnection()) Inject<DatabaseManager>().ReadConfigs();
}

Routine UIMainMenu::CoShowHint(Handle<UICategoryTabPageWithPool> page) {
  // The page may sit on a tab that is not open yet. The handle is held by value, because this wait
  // outlives the caller.
  co_await WaitUntil([page] { return page->Owner().ActiveInHierarchy(); });
  page->ShowHintAtFirstItem();
}

Routine UIMainMenu::CoReveal() {
  // The lists settle while the cover is still up, and the menu fades in as it goes, so no bare backdrop shows between.
  co_await NextFrame();
  co_await Seconds(kPauseBeforeFadeIn);
  // The cover stays up while an interstitial or rewarded ad plays, so the fade is not spent behind
  // it.
  co_await WaitUntil([] { return !AdsManager::IsInterPlaying() && !AdsManager::IsRewardPlaying(); });
  Reply<bool> uncovered;
  Inject<UISplashScreen>().Hide(std::bind_front(uncovered.Callback(), true), true);
  // The splash screen leaves and the menu fades in at the same time; awaiting both in turn
  // continues when the slower one is done.
  co_await TweenFade(*_canvasGroup, 1, Theme::kFadeTime);
  co_await uncovered;

  AnalyticsManager::LogLibraryShown();
  // Clicks are let through only now, before the first popup can need one.
  _blockClicks->SetActive(false);
  _popups->CheckShowPopups(_skipScreens);
  // Drawn once the menu is seen, as a picture drawn in the fade would hold it up.
  co_await RedrawPreviewsBehindProgress();
}

Routine UIMainMenu::CoReplanReminder() {
  for (;;) {
    // The pause comes first, so a menu that closes within a minute replans nothing.
    co_await Seconds(kReminderInterval);
    LocalPushesManager::Instance->ReplanningFirstNotification();
  }
}

/// A menu that opened offline has only what was stored, so the game starts anew once it can do better.
Routine UIMainMenu::CoCheckInternetConnection() {
  while (!InternetManager::CheckInternetConnection()) co_await Seconds(kConnectionPollInterval);
  // Loads the initial scene and not this menu again, so that the start-up steps run with a
  // connection.
  _sceneLoader->LoadScene(GameEnums::Scenes::Initialize);
}

}  // namespace Kavento::Faceton
