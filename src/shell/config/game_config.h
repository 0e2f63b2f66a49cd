#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "shell/config/game_dictionaries.h"
#include "shell/localization/localization_item.h"
#include "toolkit/helpers/try_convert.h"

namespace Kavento {
class Json;
}

namespace Kavento::Faceton {

/// The mark put on shared pictures in one country.
struct WatermarkForLocale {
  GameEnums::CountryLocale CountryLocale{};
  /// Relative to the shipped assets.
  std::string Texture;
};

/// The tuning values, tables and built-in remote values that the game ships with (content/settings/game_config.json).
/// The process's container owns the one there is. Changes last until the game ends; the file is never written.
class GameConfig {
 public:
  using RemoteKey = GameEnums::RemoteConfigs;

  /// Reads the shipped configuration; needs Folders. Throws, naming the file and the member at fault.
  ///   container.Bind<GameConfig>(GameConfig::Load).AtOnce();
  static std::shared_ptr<GameConfig> Load();
  /// Overrides the values that the document holds. Throws FormatError for one that is unknown or does not fit.
  void Read(const Json& document);

  /// A value that is missing, empty or not a T gives the default. For JSON values see remote_json.h.
  template <Convertible T>
  T GetRemoteConfigValue(RemoteKey key, T defaultValue) const {
    return ConvertOr(RemoteConfigs.GetValueOrDefault(key), defaultValue);
  }
  std::string GetRemoteConfigValue(RemoteKey key, std::string_view defaultValue = {}) const;
  /// True for "1" alone.
  bool GetRemoteConfigBooleanValue(RemoteKey key, bool defaultValue = false) const;
  /// Transparent black for what is no HTML colour.
  Color GetColor(RemoteKey key) const;
  /// Parses into `color` only while that is all zero.
  static Color GetColor(Color& color, std::string_view htmlString);

  void SetRemoteConfigValue(RemoteKey key, std::string value);
  /// An unknown key is ignored.
  void SetRemoteConfigValue(std::string_view key, std::string value);
  /// By exact name or by number.
  static std::optional<RemoteKey> ParseRemoteKey(std::string_view text);

  int CompleteImagesForUnlockMusic() const {
    return GetRemoteConfigValue(RemoteKey::complete_images_for_unlock_music, 0);
  }
  OrderedMap<GameEnums::SymbolItems, std::uint32_t> GetBoostersRewardedCount() const;

  /// Minutes after midnight.
  int GetDailyRewardTime() const;
  /// The weight of each booster in the draw.
  OrderedMap<GameEnums::SymbolItems, int> GetDailyRewardBoosters() const;
  int GetDailyRewardMinBoosters() const { return GetRemoteConfigValue(RemoteKey::daily_reward_min_boosters, 0); }
  int GetDailyRewardMaxBoosters() const { return GetRemoteConfigValue(RemoteKey::daily_reward_max_boosters, 0); }
  int GetDailyRewardMinBoostersCount() const { return GetRemoteConfigValue(RemoteKey::daily_reward_min_count, 0); }
  int GetDailyRewardMaxBoostersCount() const { return GetRemoteConfigValue(RemoteKey::daily_reward_max_count, 0); }

  float GetCameraOrthoZoomSpeed() const { return GetRemoteConfigValue(RemoteKey::camera_ortho_zoom_speed, 0.0f); }
  float GetCameraOrthoZoomSpeedMouse() const { return 1; }
  float GetCameraTranslateSpeed() const { return GetRemoteConfigValue(RemoteKey::camera_translate_speed, 0.0f); }
  float GetCameraTranslateSpeedMouse() const {
    return GetRemoteConfigValue(RemoteKey::camera_translate_speed_mouse, 0.0f);
  }

  /// The "start" colours hold when fully zoomed out, the "finish" ones from this zoom coefficient inwards.
  float ColorThreshold() const { return GetRemoteConfigValue(RemoteKey::color_threshold, 0.0f); }
  Color StartSelectedPolygonColor() const { return GetColor(RemoteKey::start_selected_polygon_color); }
  Color FinishSelectedPolygonColor() const { return GetColor(RemoteKey::finish_selected_polygon_color); }
  Color StartBorderColor() const { return GetColor(RemoteKey::start_border_color); }
  Color FinishBorderColor() const { return GetColor(RemoteKey::finish_border_color); }

  /// Grey levels of the digits, from black at 0 to unseen at 1. Each is read once.
  float NumbersOpacityLight() const { return Opacity(RemoteKey::numbers_opacity_light); }
  float NumbersOpacityDark() const { return Opacity(RemoteKey::numbers_opacity_dark); }
  float NumbersOpacityActive() const { return Opacity(RemoteKey::numbers_opacity_active); }
  float NumbersOpacityWhite() const { return Opacity(RemoteKey::numbers_opacity_white); }

  template <Convertible T>
  T GetGameConfigValue(GameEnums::GameConfigs key, T defaultValue) const {
    return ConvertOr(GameConfigs.GetValueOrDefault(key), defaultValue);
  }
  std::string GetGameConfigValue(GameEnums::GameConfigs key, std::string_view defaultValue = {}) const;

  /// These are relative: the same folders lie in the shipped assets and in the data folder.
  std::filesystem::path GetBundlePath() const;
  std::filesystem::path GetTopBannersPath() const;
  std::filesystem::path GetTopBannersBundlePath() const;
  /// Relative to GetBundlePath().
  std::filesystem::path GetImagesBundlePath() const;
  std::filesystem::path GetScreenshotPath(bool userPath) const;

  /// These lie in the data folder.
  std::filesystem::path GetDataPath() const;
  std::filesystem::path GetSavesPath() const;
  /// A folder that cannot be created is logged.
  void CreateDirectories(std::span<const GameEnums::GameConfigs> createdFolders) const;

  int GetLayer(GameEnums::Layers layer) const { return Layers.at(layer); }
  const std::string& ServerApi() const { return ServerDefaultApi; }

  /// Such as "es". It is asked of the system once, unless it was set before.
  const std::string& ApplicationSystemLanguage() const;
  void SetApplicationSystemLanguage(std::string language) { _applicationSystemLanguage = std::move(language); }
  /// The locale code of the texts to show.
  std::string GetLocalizationKey() const;

  /// The Android API level. Throws JavaError.
  static int GetSdk();
  GameEnums::DevicePower GetDevicePower() const;

  void SetFrameMode(bool green) const { SetFrameRate(green ? GreenFrameRate : FrameRate); }
  static void SetFrameRate(int rate);

  /// The size of the player's own screenshots: a square as wide as the screen, until it is set.
  static IVec2 UserScreenshotsResolution();
  /// Takes the width for both sides.
  static void SetScreenSize(Vec2 screenSize) { _screenSize = IVec2(static_cast<int>(screenSize.x)); }
  static void SetScreenSize(IVec2 screenSize) { _screenSize = screenSize; }
  IVec2 GetScreenshotsResolution(GameEnums::DevicePower power, bool user) const;
  TextureFormat GetScreenshotsImageFormat(bool user) const {
    return user ? ScreenshotsImageFormat : ScreenshotsDefaultImageFormat;
  }

  /// Loads the watermark of the player's country; null when there is none.
  std::shared_ptr<Texture> Watermark() const;

  /// Least x, least y, greatest x and greatest y of the colouring camera.
  Vec4 CameraTranslateMinMaxValue{-2, -2, 2, 2};
  /// The orthographic sizes here are multiplied by the camera's screen-scale factor.
  Vec2 CameraMinMaxOrthoZoom{0.1f, 3};
  float CameraStartOrthoZoom = 25;
  float CameraOrthoZoomSpeedButton = 1;
  /// The times of its keys are the steps of the one-hand zoom buttons.
  Curve CameraOrthoZoomStepCurve;
  float DoubleTapDelay = 1;
  /// By zoom coefficient: how large a polygon must be, from 0 to 1 within its picture, to show its digit.
  Curve ShowDigitsZoomCurve;
  /// By 1 minus the zoom coefficient: how far the grey layer has faded.
  Curve ShowGrayscaleZoomCurve;
  float HideNumbersWhenZoom = 0.95f;
  Vec2 AssetImagePosition{0, 20};
  Vec2 UISymbolEnabledSize{1.2f};
  Vec2 UISymbolDisabledSize{1};

  std::vector<GameEnums::TutorialAction> TutorialActions;
  /// Where zooming in and out end; the second pair is for 3:4 screens.
  std::vector<float> TutorialZooming{0.5f, 0.5f};

  /// Milliseconds.
  int VibroLite = 35;
  int VibroHeavy = 45;
  float ScrollUpSpeed = 5;
  int FrameRate = 60;
  int GreenFrameRate = 30;

  GameDictionaries::ScenesDictionary Scenes;
  GameDictionaries::LayersDictionary Layers;
  GameDictionaries::SoundsDictionary Sounds;
  GameDictionaries::TimeoutsDictionary Timeouts;
  GameDictionaries::FontsDictionary Fonts;
  GameDictionaries::GameConfigDictionary GameConfigs;
  GameDictionaries::RemoteConfigDictionary RemoteConfigs;

  std::string DefaultLocalizationKey = "en";
  GameDictionaries::LanguageDictionary Languages;
  std::vector<LocalizationItem> LocalizationLocales;
  std::vector<LinkModel> PlatformLinks;

  /// Empty when the game has no content server. Load() takes it from the service settings.
  std::string DefaultServer;
  std::string ServerDefaultApi = "/db/";
  /// A server whose address holds this text is passed over. Empty for none.
  std::string CdnMarker;
  int DownloadQueueCount = 5;
  /// The names, without folders, of the shipped pictures, previews and tracks.
  std::set<std::string, std::less<>> StreamingFiles;
  std::vector<GameEnums::GameConfigs> DirectoriesToCreate;
  std::string ImagesBundlePath;
  std::string CategoriesBundlePath;
  std::string CollectionsBundlePath;
  std::string OurGamesBundlePath;
  std::string NewsBundlePath;

  TextureFormat MusicImageFormat = TextureFormat::RGBA32;
  IVec2 MusicImageSize{128};
  TextureFormat NewsImageFormat = TextureFormat::RGBA32;
  IVec2 NewsImageSize{512};
  TextureFormat GameEventStartImageFormat = TextureFormat::RGBA32;
  IVec2 GameEventStartImageSize{474};
  TextureFormat GameEventIconFormat = TextureFormat::RGBA32;
  IVec2 GameEventIconSize{138, 126};

  TextureFormat ScreenshotsImageFormat = TextureFormat::RGBA32;
  TextureFormat ScreenshotsDefaultImageFormat = TextureFormat::RGBA32;
  /// A file of at most this many bytes counts as no picture.
  int ScreenshotMiniSize = 1024;
  IVec2 LocalPreviewScreenshotsResolution{768};
  IVec2 ScreenshotsResolution{1024};
  IVec2 MediumScreenshotsResolution{512};
  IVec2 MiniScreenshotsResolution{256};

  std::string AndroidUrlId;
  std::string LinkTerms;

 private:
  template <class T>
  static T ConvertOr(std::string_view text, T defaultValue) {
    T value{};
    return !text.empty() && AdvancedMethods::TryConvert(text, value) ? value : defaultValue;
  }

  float Opacity(RemoteKey key) const;

  static inline std::optional<IVec2> _screenSize;
  /// Each game measures its own window.
  static const bool _forgottenByEachGame;

  std::vector<WatermarkForLocale> _watermarks;
  mutable std::optional<std::string> _applicationSystemLanguage;
  mutable std::map<RemoteKey, float> _opacities;
};

}  // namespace Kavento::Faceton
