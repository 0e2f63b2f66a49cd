#pragma once

#include <optional>

#include "state/models/data_model.h"

namespace Kavento::Faceton {

/// The versions document: which version of each table the servers have, and their switches.
struct VersionsModel : DataModel {
  static constexpr std::string_view kFileName = "Versions.save";

  /// Server-side switches for one platform.
  struct ConfigModel {
    static constexpr std::string_view kFileName = "Configs.save";

    bool GetEnablePremiumImages() const { return EnablePremiumImages.value_or(false); }
    int GetEnableABTest() const { return EnableABTest.value_or(2); }
    bool GetABHighlightsGpTest() const { return ABHighlightsGpTest.value_or(false); }
    int GetSupereasyVariant() const { return SupereasyVariant.value_or(0); }
    int GetDailyBoostersVariant() const { return DailyBoostersVariant.value_or(0); }
    int GetPaletteVariant() const { return PaletteVariant.value_or(0); }

    /// Adopts the premium switch, unless this block has already decided it.
    void SetConfig(const ConfigModel& other);

    /// The version of the game that adopted this block.
    std::string AppVersion;
    std::optional<bool> EnablePremiumImages;
    std::optional<int> EnableABTest;
    std::optional<bool> ABHighlightsGpTest;
    std::optional<int> SupereasyVariant;
    std::optional<int> DailyBoostersVariant;
    std::optional<int> PaletteVariant;

    RECORD(ConfigModel, (), AppVersion, EnablePremiumImages, EnableABTest, ABHighlightsGpTest, SupereasyVariant,
           DailyBoostersVariant, PaletteVariant)
  };

  struct VersionsNodeModel {
    std::int64_t Categories = 1;
    std::int64_t Collections = 1;
    std::int64_t Images = 1;
    std::int64_t Localization = 1;
    std::int64_t Musics = 1;
    std::int64_t OurGames = 1;
    std::int64_t Servers = 1;
    std::int64_t Events = 1;
    std::int64_t LocalPushes = 1;
    std::int64_t News = 1;
    std::int64_t TopBanners = 1;
    std::int64_t GameEvents = 1;
    ConfigModel ConfigIos;
    /// Empty when the servers sent none.
    std::optional<ConfigModel> ConfigAndroid;

    RECORD(VersionsNodeModel, (), Categories, Collections, Images, Localization, Musics, OurGames, Servers, Events,
           LocalPushes, News, TopBanners, GameEvents, ConfigIos, ConfigAndroid)
  };

  const VersionsNodeModel& GetVersions() const { return Versions; }
  std::optional<ConfigModel>& Config() { return Versions.ConfigAndroid; }

  VersionsNodeModel Versions;

  RECORD(VersionsModel, (), Versions)
};

}  // namespace Kavento::Faceton
