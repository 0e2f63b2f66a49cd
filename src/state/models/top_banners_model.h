#pragma once

#include "engine/core/date_time.h"
#include "state/game_enums.h"
#include "state/models/app_version.h"
#include "state/models/localization_model.h"

namespace Kavento::Faceton {

/// The banners of the library's carousel, by ascending priority.
struct TopBannersModel : DBModel {
  static constexpr std::string_view kFileName = "TopBannersNew.save";

  struct TopBannerModel {
    struct PlatformStringParamModel {
      PlatformStringParamModel() = default;
      explicit PlatformStringParamModel(const std::string& value) : Android(value), Ios(value) {}

      const std::string& Value() const { return Android; }

      std::string Android;
      std::string Ios;

      RECORD(PlatformStringParamModel, (), Android, Ios)
    };

    const std::string& File() const { return AndroidFile; }
    /// A bound that does not parse is logged and reads as the running version, which passes it.
    AppVersion GetMinAppVersion() const;
    AppVersion GetMaxAppVersion() const;
    /// Whether the time and the running version are within the banner's bounds.
    bool IsAvailable() const;

    std::string Key;
    std::string Name;
    std::int64_t Priority = 0;
    /// Seconds before the carousel moves on.
    float ShowDuration = 2;
    PlatformStringParamModel MinAppVersion{"0.0"};
    PlatformStringParamModel MaxAppVersion{"255.255"};
    /// In UTC.
    DateTime StartShowTime;
    DateTime EndShowTime = DateTime::MaxValue();
    std::string AndroidFile;
    std::string IosFile;
    /// A picture key or a link, by Type.
    std::string LinkTo;
    std::string EventId;
    GameEnums::TopBannerType Type = GameEnums::TopBannerType::NONE;
    TextTables Localization;

    RECORD(TopBannerModel, (), Key, Name, Priority, ShowDuration, MinAppVersion, MaxAppVersion, StartShowTime,
           EndShowTime, AndroidFile, IosFile, LinkTo, EventId, Type, Localization)
  };

  bool NeedWaiting() const override { return false; }
  std::shared_ptr<TopBannerModel> GetItem(const std::string& key) const { return FindRecord(Banners, key); }

  /// In seconds.
  float SwitchBannerAnimationDuration = 0;
  RecordMap<TopBannerModel> Banners;

  RECORD(TopBannersModel, (DBModel), SwitchBannerAnimationDuration, Banners)
};

}  // namespace Kavento::Faceton
