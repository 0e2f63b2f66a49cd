/*
 * Adds the developers' tools to the settings dialog. AddDeveloperSettings places three unmarked
 * areas in any build, and the command rows only in debug mode. A HiddenButton counts taps and runs
 * its action when the run is long enough, while a row acts on a single click. Switching the debug
 * mode, clearing the cache and choosing test pictures also load the Initialize scene, so that the
 * game starts over.
 */
#include "library_ui/settings/developer_settings.h"

#include "engagement/reminders/local_pushes_manager.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/signal_bus.h"
#include "engine/storage/folders.h"
#include "engine/storage/instance_lock.h"
#include "engine/storage/key_value_store.h"
#include "library_ui/main_menu/ui_main_menu.h"
#include "services/analytics/analytics_bundle_id.h"
#include "services/cloud/cloud_handler.h"
#include "shell/config/game_config.h"
#include "shell/debug/debug_manager.h"
#include "shell/debug/debug_memory_tool.h"
#include "shell/dev_tools/asset_images_exporter.h"
#include "shell/dev_tools/catalogue_tools.h"
#include "shell/lifecycle/coroutine_manager.h"
#include "shell/scenes/scene_loader.h"
#include "shell/signals/image_list_signals.h"
#include "shell/signals/main_menu_signals.h"
#include "state/runtime_game_config.h"
#include "toolkit/prefs/user_prefs_manager.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::UserPrefsKeys;

constexpr int kTapsToSwitch = 10;
// Within the same five seconds this asks for about four taps a second, where the two switches ask
// for about two.
constexpr int kTapsToClear = 20;
constexpr double kTapWindowSeconds = 5;
constexpr int kTestNotificationId = 500;
constexpr double kTestNotificationDelay = 20;

void Restart() { Inject<SceneLoader>().LoadScene(GameEnums::Scenes::Initialize); }

// The log is set after the mode, because isEnableLogging may answer differently once the mode has
// changed. The developers' rows are chosen when the settings are built, so they come or go only
// with the restart.
void ToggleDebugMode() {
  DebugModeManager::SetDebug(!DebugModeManager::isDebugBuild());
  Log::SetEnabled(DebugModeManager::isEnableLogging());
  Restart();
}

void ToggleLogging() {
  const bool isOn = !DebugModeManager::EnableLoggingInRC;
  DebugModeManager::EnableLoggingInRC = isOn;
  // The log is opened for this one message, so that it gets out even when the switch has just gone
  // off. Afterwards the log returns to what isEnableLogging says.
  Log::SetEnabled(true);
  Log::Info(isOn ? "Logging switch on" : "Logging switch off");
  Log::SetEnabled(DebugModeManager::isEnableLogging());
}

void ClearCache() {
  Restart();
  // A file error is logged and goes no further, so the preferences below are cleared in that case
  // too.
  try {
    Files::DeleteContents(Inject<Folders>().Data, InstanceLock::kFileName);
  } catch (const FileError& error) {
    DebugManager::LogException(error);
  }
  Inject<KeyValueStore>().DeleteAll();
  Inject<KeyValueStore>().Save();
}

void TestDailyReward() {
  Inject<SignalBus>().Fire(CheckDailyRewardSignal{.Force = true, .Callback = [](bool) {}});
}

// Takes the first picture, in the order of the map, that is still locked, stores its key and lets
// the main menu check for it at once. When all are unlocked it does nothing.
void TestUnlockImage() {
  RuntimeGameConfig& state = Inject<RuntimeGameConfig>();
  for (const auto& [key, image] : state.Images()->Images) {
    if (state.IsUnlockedImage(key)) continue;
    UserPrefsManager::SetString(UserPrefsKeys::unhide_bonus_image, key, true);
    return UIMainMenu::TryCheckBonusImage();
  }
}

void TestRateUs() {
  const bool isNative = Inject<GameConfig>().GetRemoteConfigBooleanValue(GameEnums::RemoteConfigs::show_native_review);
  Inject<SignalBus>().Fire(ShowRateUsDialogSignal{.Native = isNative});
}

void TestNotification() {
  LocalPushesManager::Instance->CreateNotification(
      kTestNotificationId, DateTime::Now().AddSeconds(kTestNotificationDelay), "Test", "🦄🌼🌸😈👶🏻🌺");
}

void ClearCloud() {
  CloudHandler* const cloud = CloudHandler::Instance;
  if (cloud && Inject<RuntimeGameConfig>().Settings()->SyncEnableNew) cloud->DeleteAllRecords();
}

bool IsMemoryToolOn() { return UserPrefsManager::GetInt(DebugMemoryTool::kStateKey) == 1; }

std::string MemoryToolCaption() { return fmt::format("Memory Tool [Enable:{}]", IsMemoryToolOn() ? "True" : "False"); }

// The stored value is flipped first, and both the tool and the caption then read it back, so they
// agree with it. Only 1 counts as on: 1 turns into 0, and any other value into 1.
void ToggleMemoryTool(Text& caption) {
  UserPrefsManager::SetInt(DebugMemoryTool::kStateKey, IsMemoryToolOn() ? 0 : 1, true);
  DebugMemoryTool::OnEnableMemoryToolChanged(IsMemoryToolOn());
  caption.SetText(MemoryToolCaption());
}

// Limits the library to the listed pictures. White space goes first, so "a1, b2" is stored as
// "a1,b2", and a field with nothing but blanks counts as empty, which turns the limit off.
void ShowTestPictures(std::string keys) {
  // The letter is taken as unsigned char because std::isspace is undefined for negative values,
  // which bytes outside ASCII have where char is signed.
  std::erase_if(keys, [](unsigned char letter) { return std::isspace(letter); });
  RuntimeGameConfig& state = Inject<RuntimeGameConfig>();
  state.ShowOnlyTestPics = !keys.empty();
  state.TestPics = keys;
  UserPrefsManager::SetString(UserPrefsKeys::dev_test_pics, keys, true);
  state.ClearLibrary();
  Restart();
}

// Wraps a tool's function as a click action. Each click calls the function again and so starts a
// fresh routine.
Action<> Starting(Routine (*tool)()) {
  return [tool] { Inject<CoroutineManager>().StartRoutine(tool()); };
}

Widget<Button> AddCommand(Node rows, const std::string& caption, Action<> action) {
  const Widget<Button> button = Theme::PillButton(rows, caption, Theme::kPage, Theme::kInk, caption).Height(104);
  button->OnClick.Subscribe(&*button, std::move(action));
  return button;
}

void AddDeveloperRows(Node list) {
  const Node rows = AddColumn(list, "Developer", {.Spacing = 16, .Padding = {0, Theme::kGutter, 0, 0}}).NeverMirrored();
  Theme::Label(rows, "Version", Theme::kCaption.Center(),
               fmt::format("Version: {0}, Bundle {1}", Application::Version(), AnalyticsBundleId::BundleId()));
  AddCommand(rows, "Daily reward", TestDailyReward);
  AddCommand(rows, "Unlock a picture", TestUnlockImage);
  AddCommand(rows, "Rate us", TestRateUs);
  AddCommand(rows, "Test notification", TestNotification);
  AddCommand(rows, "Clear Cloud", ClearCloud);
  // This caption changes with the state, so the row is renamed to a fixed name. The lookup by that
  // name runs at the click, when the renaming is long done.
  AddCommand(rows, MemoryToolCaption(), [rows] { ToggleMemoryTool(*rows.Part<Text>("MemoryTool")); })
      .Owner()
      .SetName("MemoryTool");

  const Widget<InputField> keys = Theme::TextField(rows, "TestPics", "Picture keys, with commas between them");
  keys->SetText(UserPrefsManager::GetString(UserPrefsKeys::dev_test_pics));
  AddCommand(rows, "Show only these", [keys] { ShowTestPictures(keys->GetText()); });

  AddCommand(rows, "Count polygons", [] {
    Inject<GlobalCoroutineManager>().StartRoutine(CatalogueTools::GetAllImagesPolygonCount("developer"));
  });
  AddCommand(rows, "Add counts to catalogue", Starting(CatalogueTools::SetPolygonsAndColors));
  AddCommand(rows, "Remove second colours", Starting(CatalogueTools::RemoveColors));
  // The field for the test pictures serves this command too: its text says where the export
  // starts.
  AddCommand(rows, "Export picture infos", [keys] { AssetImagesExporter::StartAt(keys->GetText()); });
}

Node AddHiddenButton(Node panel, std::string name, int taps, Action<> action) {
  return AddHitArea(panel, std::move(name)).Floating().Add<HiddenButton>(taps, kTapWindowSeconds, std::move(action));
}

}  // namespace

void HiddenButton::OnPointerClick(const PointerEventData& /*event*/) {
  // The window is measured from the first tap, not from the previous one. With ten taps needed,
  // nine in time and a tenth after 5.1 seconds start a new run, in which the late tap counts as
  // the first.
  if (_count == 0 || Time::UnscaledNow() - _firstTapTime > _seconds) {
    _count = 0;
    _firstTapTime = Time::UnscaledNow();
  }
  if (++_count < _taps) return;
  // Cleared before the action, which may load another scene, so that the next tap begins a new run
  // either way.
  _count = 0;
  _action();
}

void AddDeveloperSettings(Node panel, Node list) {
  AddHiddenButton(panel, "DevelopmentMode", kTapsToSwitch, ToggleDebugMode).Size(320, 128).Left().Top();
  AddHiddenButton(panel, "EnableLogging", kTapsToSwitch, ToggleLogging).Size(240, 128).Left(520).Top();
  AddHiddenButton(panel, "ClearCache", kTapsToClear, ClearCache).Size(56, 56).Left().Bottom();
  if (DebugModeManager::isDebugBuild()) AddDeveloperRows(list);
}

}  // namespace Kavento::Faceton
