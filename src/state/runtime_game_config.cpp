#include "state/runtime_game_config.h"

#include "engagement/achievements/achievement_manager.h"
#include "engine/core/application.h"
#include "engine/core/string_utils.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_manager.h"
#include "shell/config/game_config.h"
#include "shell/debug/debug_mode_manager.h"
#include "shell/lifecycle/app_lifecycle_manager.h"
#include "shell/lifecycle/coroutine_manager.h"
#include "state/catalogue/image_library.h"
#include "state/catalogue/work_history_images.h"
#include "state/saves/save_files.h"
#include "toolkit/helpers/advanced_methods.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton {
namespace {

/// Each game loads its records and achievements anew.
[[maybe_unused]] const bool kUninitialisedInEachNewGame = (Runtime::AddFreshStart([] {
                                                             RuntimeGameConfig::IsInitialized = false;
                                                             RuntimeGameConfig::AchievementManager.reset();
                                                           }),
                                                           true);

}  // namespace

using GameEnums::RemoteConfigs;
using GameEnums::UserPrefsKeys;

RuntimeGameConfig::RuntimeGameConfig() : _saves(std::make_unique<SaveFiles>()) { ClearLibrary(); }

RuntimeGameConfig::~RuntimeGameConfig() = default;

void RuntimeGameConfig::Initialize() { Init(); }

void RuntimeGameConfig::Initialize(bool manual, Action<> callback) {
  Init();
  if (IsInitialized) {
    if (!manual) ApplyFrameMode();
    AdvancedMethods::SafeInvoke(callback);
  } else if (manual) {
    _awaitingLoad.push_back(std::move(callback));
    if (!_loading) _loading = _globalCoroutineManager->StartRoutine(LoadGameConfigCoroutine());
  }
}

void RuntimeGameConfig::Init() {
  if (std::exchange(_firstInitialized, true)) return;
  Instance = this;
  KeepUserDataSaved();
  if (!UserPrefsManager::GetBoolean(UserPrefsKeys::first_start)) StartAsNewUser();
}

// The settings say that the game has run here only once they land with the first user data (see NoteUserData).
void RuntimeGameConfig::StartAsNewUser() {
  IsNewUser = true;
  UserPrefsManager::SetBoolean(UserPrefsKeys::first_start, false, false);
  UserPrefsManager::SetBoolean(UserPrefsKeys::is_show_achievement_promo, true, true);
}

// Counters such as the achievements' change without a save of their own, writes that failed are to be tried again,
// and a game that has left the player's sight may be ended without a word.
void RuntimeGameConfig::KeepUserDataSaved() {
  auto& application = Inject<Application>();
  const auto save = [this, &application] { SaveUnsaved(application.IsQuitRequested()); };
  application.OnPause.Subscribe(this, [save](bool paused) {
    if (paused) save();
  });
  application.OnQuit.Subscribe(this, save);
  Inject<SceneManager>().OnSceneUnloaded.Subscribe(this, save);
}

void RuntimeGameConfig::Dispose() {
  // A new player stays one until the game has ended.
  if (AppLifecycleManager::IsApplicationQuit) IsNewUser = false;
  IsInitialized = false;
  AchievementManager = nullptr;
}

void RuntimeGameConfig::ClearLibrary() {
  _workHistoryImages = std::make_unique<Faceton::WorkHistoryImages>(*this);
  _imageLibrary = std::make_unique<Faceton::ImageLibrary>(*this);
}

void RuntimeGameConfig::ApplyFrameMode() { _gameConfig->SetFrameMode(Settings()->GreenMode()); }

const std::vector<std::string>& RuntimeGameConfig::PreloadedKeys() {
  if (!_preloadedKeys) {
    std::string order = UserPrefsManager::GetString(UserPrefsKeys::start_picture_order);
    if (order.empty())
      order = ReplaceAll(_gameConfig->GetRemoteConfigValue(RemoteConfigs::start_picture_order), " ", "");
    _preloadedKeys = Split(order, ',');
  }
  return *_preloadedKeys;
}

bool RuntimeGameConfig::AutoSelectPalette() {
  if (!_autoSelectPalette) {
    _autoSelectPalette = _gameConfig->GetRemoteConfigBooleanValue(RemoteConfigs::auto_select_next_symbol);
  }
  return *_autoSelectPalette;
}

bool RuntimeGameConfig::IsUseTwoColumnsSquareListForPhone() {
  return Inject<GameConfig>().GetRemoteConfigBooleanValue(RemoteConfigs::use_two_columns_square_list_for_phone);
}

void RuntimeGameConfig::ProgressDaylyAchievement() {
  const DateTime now = DateTime::Now();
  const DateTime lastDay = LastOpenDateTime().Date();
  if (!AchievementManager || lastDay == now.Date()) return;

  AchievementManager->StartNewDay(lastDay.AddDays(1) == now.Date() || DebugModeManager::isDebugBuild());
  // The day lands with what it counted, so that no kill leaves it counted once more at the next start, or never.
  SetLastOpenDateTime(now);
  SaveUserDataAndSettings();
}

}  // namespace Kavento::Faceton
