#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engagement/achievements/achievement_progress.h"
#include "engagement/achievements/achievement_settings.h"
#include "engine/core/types.h"

namespace Kavento::Faceton {

/// Counts towards the achievements, and queues their toasts. RuntimeGameConfig owns it. It saves nothing: its records
/// are those of the user data. A type that has no definition never moves.
class AchievementManager {
 public:
  using Type = GameEnums::AchievementType;
  using ProgressMap = OrderedMap<Type, std::shared_ptr<AchievementProgress>>;

  struct Toast {
    Type AchievementType{};
    /// The step that was passed, up to 1 for the goal.
    float CompletedPercents = 0;
    int CurrentCount = 0;
    int GoalCount = 0;
    bool CanClaim = false;
  };

  struct Statistics {
    int CanClaim = 0;
    int Claimed = 0;
    int Started = 0;
  };

  /// `achievements` points into the user data, and keeps that alive:  {userData, &userData->Achievements}
  AchievementManager(std::shared_ptr<ProgressMap> achievements,
                     std::shared_ptr<const AchievementSettings> achievementSettings);

  const AchievementSettings& Settings() const { return *_achievementSettings; }
  /// The beginner's type of the same kind.
  static Type KindOf(Type type);
  /// Creates the record of a type that has none.
  std::shared_ptr<AchievementProgress> GetProgress(Type type);

  void ProgressUp(Type type);
  /// Raises the three tiers of a kind, given its beginner's type.
  void ProgressUpAllTiers(Type beginnerType) { ProgressUpAllTiers({beginnerType}); }
  /// Raises several kinds tier by tier: the beginner's of each, then the advanced, then the master's, which decides
  /// the order of their toasts.
  void ProgressUpAllTiers(std::initializer_list<Type> beginnerTypes);
  void ResetProgress(Type type);
  /// Credits the pictures that were completed before there were achievements.
  void SetProgressForOldUsers(int dailyCount, int normalCount);
  /// The upkeep of the day's first launch: the return streak grows or starts again, and the day's pictures count anew.
  void StartNewDay(bool isConsecutive);
  /// Merges a record from the cloud, and tells the callback whether anything changed.
  void SyncProgress(const AchievementProgress& cloudProgress, const Action<bool>& callback);

  bool IsCanClaim(Type type);
  bool IsCanClaimOrClaimed(Type type);
  /// None when there is nothing to claim.
  Type GetFirstCanClaim();
  /// False, changing nothing, unless it could be claimed. The caller grants the rewards and saves.
  bool Claim(Type type);

  Statistics GetStatistics();
  int CanClaimCount() { return GetStatistics().CanClaim; }
  int ClaimedCount() { return GetStatistics().Claimed; }

  bool IsBonusImageFromAchievement(std::string_view imageKey) const { return FindRewarding(imageKey) != nullptr; }
  /// When the achievement that gives this picture was claimed; nothing while it is not.
  std::optional<DateTime> GetClaimDateFromImage(std::string_view imageKey);
  std::vector<std::string> GetAllAwardsImages() const;

  static const std::string& GetLocalizationKey(const Achievement& achievement);
  /// Empty for what is no month.
  static std::string GetMonthLocalizationKey(int month);

  bool HasToasts() const { return _freedSlots.size() < _toasts.size(); }
  /// Takes the toast that is furthest along. One that says "completed" leaves an invitation to claim behind, which is
  /// dropped when it is taken after the achievement was claimed.
  std::optional<Toast> GetToast();
  void CheckNeedShowInGame(Type type) const;

  /// Called when a toast is queued that should show at once, during the colouring.
  Action<> InGameCallback;

 private:
  const Achievement* FindRewarding(std::string_view imageKey) const;
  void Queue(const Toast& toast);

  std::shared_ptr<ProgressMap> _achievements;
  std::shared_ptr<const AchievementSettings> _achievementSettings;
  /// At most one to a type. A new one takes the slot freed last, so an invitation follows its own "completed".
  std::vector<std::optional<Toast>> _toasts;
  std::vector<size_t> _freedSlots;
};

}  // namespace Kavento::Faceton
