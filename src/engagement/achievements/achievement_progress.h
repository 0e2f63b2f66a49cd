#pragma once

#include "engine/core/date_time.h"
#include "engine/storage/record.h"
#include "state/game_enums.h"

namespace Kavento::Faceton {

/// How far the player is with one achievement. The user data owns and saves it. Its dates are local.
class AchievementProgress {
 public:
  AchievementProgress() = default;
  explicit AchievementProgress(GameEnums::AchievementType type, int count = 0)
      : _achievementType(type), _progressCount(count) {}

  GameEnums::AchievementType AchievementType() const { return _achievementType; }
  int ProgressCount() const { return _progressCount; }
  DateTime StartedDate() const { return _startedDate; }
  /// When it was claimed.
  DateTime FinishedDate() const { return _finishedDate; }
  bool IsClaimed() const { return _isClaimed; }

  void ProgressUp();
  void Claim(DateTime date);
  void ResetProgress() { _progressCount = 0; }
  /// Takes a higher count, a claim and a later start; answers whether anything changed.
  bool UpdateFromCloud(const AchievementProgress& cloud);

 private:
  GameEnums::AchievementType _achievementType{};
  std::int32_t _progressCount = 0;
  DateTime _finishedDate;
  DateTime _startedDate;
  bool _isClaimed = false;

  RECORD(AchievementProgress, (), _achievementType, _progressCount, _finishedDate, _startedDate, _isClaimed)
};

}  // namespace Kavento::Faceton
