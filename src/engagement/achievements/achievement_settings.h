#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/storage/record.h"
#include "state/game_enums.h"

namespace Kavento::Faceton {

/// What an achievement asks for and what it gives.
struct Achievement {
  GameEnums::AchievementType AchievementType{};
  GameEnums::AchievementCategory AchievementCategory{};
  /// The badge: the name of an icon, and the HTML colour of the gem that it is drawn on.
  std::string Icon;
  std::string GemColor;
  /// The description, by the size of the goal, which takes the place of its "{0}".
  std::string LocalizationKey_1;
  std::string LocalizationKey_2_4;
  std::string LocalizationKey_5_and_more;
  int GoalCount = 1;
  /// Into how many equal steps, each with a toast, the way to the goal is cut.
  int ToastGradation = 1;
  int HintCountReward = 0;
  int MagicWandCountReward = 0;
  std::vector<std::string> PictureRewards;

  RECORD(Achievement, (), AchievementType, AchievementCategory, Icon, GemColor, LocalizationKey_1, LocalizationKey_2_4,
         LocalizationKey_5_and_more, GoalCount, ToastGradation, HintCountReward, MagicWandCountReward, PictureRewards)
};

/// The achievements in the order of their display (content/settings/achievements.json).
struct AchievementSettings {
  /// Reads the shipped definitions; needs Folders. Throws when they are missing or unsound.
  static std::shared_ptr<const AchievementSettings> Load();

  /// Null for a type that has no definition.
  const Achievement* GetAchievement(GameEnums::AchievementType type) const;

  std::vector<Achievement> Achievements;

  RECORD(AchievementSettings, (), Achievements)
};

}  // namespace Kavento::Faceton
