/*
 * Turns the configuration's stored texts into typed values when they are asked for: pairs, times,
 * colours, folders and resolutions. Remote and built-in texts come from two tables, and an empty
 * entry counts as missing. Pairs, times and colours looked up by key are parsed anew on each call,
 * so they follow a remote value that is replaced during the game. Opacities, the system language
 * and the screenshot size are kept after the first request. The size is static and is cleared at
 * each fresh start, while the other two belong to the object.
 */
#include "shell/config/game_config.h"

#include <regex>

#include "engine/core/application.h"
#include "engine/core/injected.h"
#include "engine/core/string_utils.h"
#include "engine/render/display.h"
#include "engine/scene/runtime.h"
#include "engine/storage/folders.h"
#include "platform/java_bridge.h"
#include "shell/debug/debug_manager.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::DevicePower;
using PathKey = GameEnums::GameConfigs;

constexpr char kPlatformFolder[] = "android";
constexpr int kMediumDeviceMegabytes = 2500;
constexpr int kMinutesInHour = 60;
/// Far more than any table or time needs. The matcher recurses, so a server must not choose the length.
constexpr size_t kMaxMatchedLength = 1000;

/// Reads "1-3,2-5" as 3 of item 1 and 5 of item 2. The first pair of an item wins.
template <class Count>
OrderedMap<GameEnums::SymbolItems, Count> ParsePairs(std::string text) {
  // This is searched for, not matched against the whole text, so whatever stands between two pairs
  // is skipped.
  static const std::regex kPair(R"((\d+)(\-)(\d+))");
  text.resize(std::min(text.size(), kMaxMatchedLength));
  OrderedMap<GameEnums::SymbolItems, Count> pairs;
  for (std::sregex_iterator match(text.begin(), text.end(), kPair), end; match != end; ++match) {
    // The item must fit in a byte: "300-2" gives no item, so that pair is logged and the loop goes
    // on with the next one.
    const auto item = ParseNumber<std::uint8_t>(match->str(1));
    const auto count = ParseNumber<Count>(match->str(3));
    if (item && count) {
      pairs.try_emplace(static_cast<GameEnums::SymbolItems>(*item), *count);
    } else {
      DebugManager::LogException(std::out_of_range("The booster pair " + match->str() + " is out of range"));
    }
  }
  return pairs;
}

std::string NotEmptyOr(std::string text, std::string_view defaultValue) {
  return text.empty() ? std::string(defaultValue) : text;
}

}  // namespace

// The flag exists for its initializer, which registers the reset. Without that, a static size
// measured in one game would carry over to the next.
const bool GameConfig::_forgottenByEachGame = (Runtime::AddFreshStart([] { _screenSize.reset(); }), true);

std::string GameConfig::GetRemoteConfigValue(RemoteKey key, std::string_view defaultValue) const {
  return NotEmptyOr(RemoteConfigs.GetValueOrDefault(key), defaultValue);
}

bool GameConfig::GetRemoteConfigBooleanValue(RemoteKey key, bool defaultValue) const {
  // The default travels as text through the same lookup, so a missing or empty value compares like
  // a stored one. A text such as "true" counts as false.
  return GetRemoteConfigValue(key, defaultValue ? "1" : "0") == "1";
}

Color GameConfig::GetColor(RemoteKey key) const {
  return Color::Parse(GetRemoteConfigValue(key)).value_or(Color::Clear());
}

Color GameConfig::GetColor(Color& color, std::string_view htmlString) {
  // Clear stands for "not parsed yet". A text that fails to parse leaves the colour clear, so the
  // next call tries again.
  if (color == Color::Clear()) color = Color::Parse(htmlString).value_or(color);
  return color;
}

void GameConfig::SetRemoteConfigValue(RemoteKey key, std::string value) { RemoteConfigs[key] = std::move(value); }

void GameConfig::SetRemoteConfigValue(std::string_view key, std::string value) {
  if (const auto known = ParseRemoteKey(key)) SetRemoteConfigValue(*known, std::move(value));
}

std::optional<GameConfig::RemoteKey> GameConfig::ParseRemoteKey(std::string_view text) {
  // Numbers are tried before names. One that is no defined key is not cast to RemoteKey but goes
  // on to the lookup by name.
  const auto number = ParseNumber<std::uint8_t>(text);
  if (number && IsDefined(RemoteKey{*number})) return RemoteKey{*number};
  return ParseEnum<RemoteKey>(text);
}

OrderedMap<GameEnums::SymbolItems, std::uint32_t> GameConfig::GetBoostersRewardedCount() const {
  return ParsePairs<std::uint32_t>(GetRemoteConfigValue(RemoteKey::boosters_rewarded_count));
}

OrderedMap<GameEnums::SymbolItems, int> GameConfig::GetDailyRewardBoosters() const {
  return ParsePairs<int>(GetRemoteConfigValue(RemoteKey::daily_reward_boosters));
}

int GameConfig::GetDailyRewardTime() const {
  static const std::regex TIME_REG(R"((\d{1,2})\:(\d{1,2}))");
  // The text needs a name of its own because the match holds iterators into it; a temporary would
  // be gone before the groups are read.
  const std::string text = GetRemoteConfigValue(RemoteKey::daily_reward_time).substr(0, kMaxMatchedLength);
  std::smatch match;
  if (!std::regex_search(text, match, TIME_REG)) return 0;
  // "08:30" gives 8 * 60 + 30 = 510. The pattern admits at most two digits a group, so the
  // conversion cannot overflow.
  return std::stoi(match[1]) * kMinutesInHour + std::stoi(match[2]);
}

float GameConfig::Opacity(RemoteKey key) const {
  // A new entry starts at -1, which marks it as unread. Once 0 or more is stored, later changes to
  // the remote value do not reach it.
  float& opacity = _opacities.try_emplace(key, -1).first->second;
  if (opacity < 0) opacity = GetRemoteConfigValue(key, 0.0f);
  return opacity;
}

std::string GameConfig::GetGameConfigValue(PathKey key, std::string_view defaultValue) const {
  return NotEmptyOr(GameConfigs.GetValueOrDefault(key), defaultValue);
}

Path GameConfig::GetBundlePath() const { return GetGameConfigValue(PathKey::bundle_path); }

Path GameConfig::GetTopBannersPath() const { return GetGameConfigValue(PathKey::top_banners_path); }

Path GameConfig::GetTopBannersBundlePath() const { return GetBundlePath() / GetTopBannersPath() / kPlatformFolder; }

Path GameConfig::GetImagesBundlePath() const { return Path(ImagesBundlePath) / kPlatformFolder; }

Path GameConfig::GetScreenshotPath(bool userPath) const {
  const Path screenshots = GetGameConfigValue(PathKey::screenshots_path);
  return screenshots / GetGameConfigValue(userPath ? PathKey::screenshots_user : PathKey::screenshots_default);
}

Path GameConfig::GetDataPath() const { return Inject<Folders>().Data / GetGameConfigValue(PathKey::data_path); }

Path GameConfig::GetSavesPath() const { return Inject<Folders>().Data / GetGameConfigValue(PathKey::saves_path); }

void GameConfig::CreateDirectories(std::span<const PathKey> createdFolders) const {
  for (const PathKey folder : createdFolders) {
    // The try stands inside the loop so that one folder that fails does not keep the rest from
    // being created.
    try {
      Files::CreateFolder(Inject<Folders>().Data / GetGameConfigValue(folder));
    } catch (const FileError& error) {
      DebugManager::LogException(error);
    }
  }
}

const std::string& GameConfig::ApplicationSystemLanguage() const {
  if (!_applicationSystemLanguage) _applicationSystemLanguage = Application::SystemLanguage();
  return *_applicationSystemLanguage;
}

std::string GameConfig::GetLocalizationKey() const {
  return Languages.GetValueOrDefault(ApplicationSystemLanguage(), DefaultLocalizationKey);
}

int GameConfig::GetSdk() {
  return std::get<std::int32_t>(Inject<JavaBridge>().GetStatic(JavaClasses::kBuildVersion, "SDK_INT"));
}

DevicePower GameConfig::GetDevicePower() const {
  // Without the remote switch the memory is not looked at and the device counts as LOW. With it,
  // the answer is LOW or MEDIUM, nothing higher.
  if (!GetRemoteConfigBooleanValue(RemoteKey::check_device_power)) return DevicePower::LOW;
  static const bool hasMemory = Application::SystemMemoryMegabytes() >= kMediumDeviceMegabytes;
  return hasMemory ? DevicePower::MEDIUM : DevicePower::LOW;
}

void GameConfig::SetFrameRate(int rate) { Inject<Application>().TargetFrameRate = rate; }

IVec2 GameConfig::UserScreenshotsResolution() {
  // The first request fixes the size: a display 1080 wide gives 1080 by 1080, and a later resize
  // changes nothing until SetScreenSize or a fresh start.
  if (!_screenSize) _screenSize = IVec2(Display::Width());
  return *_screenSize;
}

IVec2 GameConfig::GetScreenshotsResolution(DevicePower power, bool user) const {
  // MEDIUM and LOW have one size for both kinds of screenshot; `user` matters only for the other
  // power levels.
  if (power == DevicePower::MEDIUM) return MediumScreenshotsResolution;
  if (power == DevicePower::LOW) return MiniScreenshotsResolution;
  return user ? UserScreenshotsResolution() : ScreenshotsResolution;
}

std::shared_ptr<Texture> GameConfig::Watermark() const {
  if (_watermarks.empty()) return nullptr;
  const int locale = UserPrefsManager::GetInt("UserLocale");
  // The player's locale is a position in the list, and the entry's own CountryLocale is not
  // consulted, so the order of the list matters. With three marks, a locale of -1 or 5 takes the
  // first.
  const WatermarkForLocale& mark = _watermarks[locale >= 0 && locale < std::ssize(_watermarks) ? locale : 0];
  const Path file = Inject<Folders>().Assets / mark.Texture;
  return Files::Exists(file) ? Texture::FromImageFile(Files::Read(file)) : nullptr;
}

}  // namespace Kavento::Faceton
