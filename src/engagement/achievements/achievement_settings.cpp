/*
 * Loads the achievement definitions from JSON, rejects unusable ones, and finds them by type.
 */
#include "engagement/achievements/achievement_settings.h"

#include "engine/core/injected.h"
#include "engine/storage/folders.h"
#include "engine/storage/json_record.h"

namespace Kavento::Faceton {

constexpr char kFile[] = "Settings/achievements.json";

std::shared_ptr<const AchievementSettings> AchievementSettings::Load() {
  auto settings = ParseJson<AchievementSettings>(Files::ReadText(Inject<Folders>().Assets / kFile));
  if (!settings) throw FormatError(std::string(kFile) + " is empty");
  for (const Achievement& achievement : settings->Achievements) {
    // PassedStep in the manager divides by both numbers, so a zero has to be stopped here.
    if (achievement.GoalCount < 1 || achievement.ToastGradation < 1) {
      throw FormatError(EnumName(achievement.AchievementType) + " needs a goal and a toast gradation of 1 or more");
    }
  }
  return std::make_shared<AchievementSettings>(std::move(*settings));
}

const Achievement* AchievementSettings::GetAchievement(GameEnums::AchievementType type) const {
  // The first match wins if a type is listed twice. The pointer leads into the vector, so it is
  // good only as long as these settings live.
  const auto achievement = std::ranges::find(Achievements, type, &Achievement::AchievementType);
  return achievement != Achievements.end() ? &*achievement : nullptr;
}

}  // namespace Kavento::Faceton
