#pragma once

#include <optional>

#include "state/models/image_model.h"
#include "state/models/localization_model.h"

namespace Kavento::Faceton {

/// One timed event: its dates, looks, pictures and rewards.
class GameEventModel {
 public:
  struct Level {
    int Stage = 0;
    int Goal = 0;
    /// The key of the picture that reaching the goal unlocks.
    std::string RewardImage;
    int RewardHintCount = 0;
    int RewardMagicWandCount = 0;
    int CompleteCount = 0;

    RECORD(Level, (), Stage, Goal, RewardImage, RewardHintCount, RewardMagicWandCount, CompleteCount)
  };

  /// In the player's language; EventName where the event's texts have none.
  std::string GetLocalizedTitle();

  std::string EventName;
  GameEnums::GamePlayType GamePlayType{};
  DateTime BannerShowStart;
  DateTime DateStart;
  DateTime DateFinish;
  int LevelsInStage = 0;
  /// HTML colours.
  std::string ImageBackColor;
  std::string ProgressBackColor;
  std::string BoxTopColor_1;
  std::string BoxTopColor_2;
  std::string BoxTopColor_3;
  std::string BoxBottomColor_1;
  std::string BoxBottomColor_2;
  std::string BoxBottomColor_3;
  /// JSON text, from which TitleLocalization is built at its first use.
  std::string Texts;
  std::optional<TextTables> TitleLocalization;
  ImageMap Images;
  std::string StartIconFileName;
  std::string SmallIconFileName;
  RecordMap<Level> Levels;

 private:
  std::shared_ptr<LocalizationModel> _localizationModel;

  RECORD(GameEventModel, (), EventName, GamePlayType, BannerShowStart, DateStart, DateFinish, LevelsInStage,
         ImageBackColor, ProgressBackColor, BoxTopColor_1, BoxTopColor_2, BoxTopColor_3, BoxBottomColor_1,
         BoxBottomColor_2, BoxBottomColor_3, Texts, TitleLocalization, _localizationModel, Images, StartIconFileName,
         SmallIconFileName, Levels)
};

/// Every event that the servers have announced, past and coming.
struct GameEventsModel : DBModel {
  static constexpr std::string_view kFileName = "GameEvents.save";

  std::shared_ptr<GameEventModel> GetItem(const std::string& key) const { return FindRecord(GameEvents, key); }

  RecordMap<GameEventModel> GameEvents;

  RECORD(GameEventsModel, (DBModel), GameEvents)
};

}  // namespace Kavento::Faceton
