/*
 * Counts events towards achievements and turns passed steps into a queue of toasts. ProgressUp
 * raises a record, PassedStep decides whether that is worth a toast, and Queue keeps one pending
 * toast to a type, which GetToast hands out by completion. Records live in a shared map and are
 * created on first use, so even a query such as IsCanClaim may add to it. Settings supply the
 * goals. Once a goal is reached ProgressUp stops counting, and the record waits for Claim.
 */
#include "engagement/achievements/achievement_manager.h"

#include "services/analytics/analytics_manager.h"
#include "toolkit/helpers/advanced_methods.h"

namespace Kavento::Faceton {
namespace {

using enum GameEnums::AchievementType;
using Type = AchievementManager::Type;

constexpr int kMonthsInYear = 12;
constexpr int kLargestFewGoal = 4;
constexpr Type kShownInGame[] = {Beginer_ColorFragments, Beginer_UseHints,      Advanced_UseHints,  Master_UseHints,
                                 Beginer_UseMagicWand,   Advanced_UseMagicWand, Master_UseMagicWand};

/// The tiers of a kind lie this far apart, except the magic wand's, which are numbered in a row at the end.
constexpr int kKindsInTier = static_cast<int>(Advanced_ReturnDays) - static_cast<int>(Beginer_ReturnDays);

constexpr size_t kTiers = 3;

// The strides must match the numbering of the enum: the wand's tiers are n, n+1 and n+2, those of
// other kinds n, n+K and n+2K, with K kinds in a tier.
std::array<Type, kTiers> TiersOf(Type beginnerType) {
  const int stride = beginnerType == Beginer_UseMagicWand ? 1 : kKindsInTier;
  const int first = static_cast<int>(beginnerType);
  return {beginnerType, Type{first + stride}, Type{first + 2 * stride}};
}

/// The share of the goal that raising the count to `count` passes, if that is worth a toast.
std::optional<float> PassedStep(const Achievement& achievement, int count) {
  if (count >= achievement.GoalCount) return 1.0f;
  const auto goal = static_cast<float>(achievement.GoalCount);
  const float stepSize = 1.0f / static_cast<float>(achievement.ToastGradation);
  // Goal 10 in 4 steps: count 3 goes from 0.2 to 0.3 and passes 0.25, while count 4 passes
  // nothing. Only the span from count - 1 is tested, so the count has to rise by one at a time.
  for (float step = stepSize; step < 1; step += stepSize) {
    if (static_cast<float>(count - 1) / goal < step && static_cast<float>(count) / goal >= step) return step;
  }
  return std::nullopt;
}

}  // namespace

AchievementManager::AchievementManager(std::shared_ptr<ProgressMap> achievements,
                                       std::shared_ptr<const AchievementSettings> achievementSettings)
    : _achievements(std::move(achievements)), _achievementSettings(std::move(achievementSettings)) {}

Type AchievementManager::KindOf(Type type) {
  // Types are numbered from 1: with 10 kinds in a tier, type 13 would give 12 % 10 + 1 = 3.
  return type >= Beginer_UseMagicWand ? Beginer_UseMagicWand : Type{(static_cast<int>(type) - 1) % kKindsInTier + 1};
}

std::shared_ptr<AchievementProgress> AchievementManager::GetProgress(Type type) {
  // A reference into the map, so the new record is stored there as well as returned.
  std::shared_ptr<AchievementProgress>& progress = (*_achievements)[type];
  if (!progress) progress = std::make_shared<AchievementProgress>(type);
  return progress;
}

void AchievementManager::ProgressUp(Type type) {
  const Achievement* const achievement = Settings().GetAchievement(type);
  // Stops at the goal, so later calls do not repeat the goal's toast and its analytics event.
  if (!achievement || IsCanClaimOrClaimed(type)) return;
  const auto progress = GetProgress(type);
  progress->ProgressUp();

  const int count = progress->ProgressCount();
  const std::optional<float> step = PassedStep(*achievement, count);
  if (!step) return;
  Queue({type, *step, count, achievement->GoalCount});
  if (count >= achievement->GoalCount) AnalyticsManager::AchievementEarned(static_cast<int>(type));
  CheckNeedShowInGame(type);
}

void AchievementManager::ProgressUpAllTiers(std::initializer_list<Type> beginnerTypes) {
  for (size_t tier = 0; tier < kTiers; ++tier) {
    for (const Type beginnerType : beginnerTypes) ProgressUp(TiersOf(beginnerType)[tier]);
  }
}

void AchievementManager::ResetProgress(Type type) { GetProgress(type)->ResetProgress(); }

void AchievementManager::SetProgressForOldUsers(int dailyCount, int normalCount) {
  // One at a time, so that each step is tested; toasts of one type replace each other, and the
  // last one stays.
  for (int i = 0; i < dailyCount; ++i) ProgressUpAllTiers(Beginer_ColorDailyPictures);
  for (int i = 0; i < normalCount; ++i) ProgressUpAllTiers(Beginer_ColorPictures);
}

void AchievementManager::StartNewDay(bool isConsecutive) {
  for (const Type type : TiersOf(Beginer_ReturnDays)) {
    // Today counts too: after a gap a streak of 3 drops to 0 and then becomes 1. A tier that
    // reached its goal keeps its count.
    if (!isConsecutive && !IsCanClaimOrClaimed(type)) ResetProgress(type);
    ProgressUp(type);
  }
  for (const Type type : TiersOf(Beginer_ColorPicForDay)) {
    if (!IsCanClaimOrClaimed(type)) ResetProgress(type);
  }
}

void AchievementManager::SyncProgress(const AchievementProgress& cloudProgress, const Action<bool>& callback) {
  // Merges into the live record, creating it if needed; no toast is queued for what the cloud
  // adds.
  const bool changed = GetProgress(cloudProgress.AchievementType())->UpdateFromCloud(cloudProgress);
  AdvancedMethods::SafeInvoke(callback, changed);
}

bool AchievementManager::IsCanClaim(Type type) {
  const auto progress = GetProgress(type);
  const Achievement* const achievement = Settings().GetAchievement(type);
  return achievement && !progress->IsClaimed() && progress->ProgressCount() >= achievement->GoalCount;
}

bool AchievementManager::IsCanClaimOrClaimed(Type type) { return GetProgress(type)->IsClaimed() || IsCanClaim(type); }

Type AchievementManager::GetFirstCanClaim() {
  for (const Achievement& achievement : Settings().Achievements) {
    if (IsCanClaim(achievement.AchievementType)) return achievement.AchievementType;
  }
  return None;
}

bool AchievementManager::Claim(Type type) {
  if (!IsCanClaim(type)) return false;
  GetProgress(type)->Claim(DateTime::Now());
  return true;
}

AchievementManager::Statistics AchievementManager::GetStatistics() {
  Statistics statistics;
  for (const Achievement& achievement : Settings().Achievements) {
    const auto progress = GetProgress(achievement.AchievementType);
    // Each achievement falls into one group at most; an untouched one falls into none.
    if (progress->IsClaimed()) {
      ++statistics.Claimed;
    } else if (progress->ProgressCount() >= achievement.GoalCount) {
      ++statistics.CanClaim;
    } else if (progress->ProgressCount() > 0) {
      ++statistics.Started;
    }
  }
  return statistics;
}

const Achievement* AchievementManager::FindRewarding(std::string_view imageKey) const {
  for (const Achievement& achievement : Settings().Achievements) {
    if (std::ranges::count(achievement.PictureRewards, imageKey) > 0) return &achievement;
  }
  return nullptr;
}

std::optional<DateTime> AchievementManager::GetClaimDateFromImage(std::string_view imageKey) {
  const Achievement* const achievement = FindRewarding(imageKey);
  if (!achievement) return std::nullopt;
  const auto progress = GetProgress(achievement->AchievementType);
  return progress->IsClaimed() ? std::optional(progress->FinishedDate()) : std::nullopt;
}

std::vector<std::string> AchievementManager::GetAllAwardsImages() const {
  std::vector<std::string> keys;
  // A picture that two achievements give is listed twice.
  for (const Achievement& achievement : Settings().Achievements)
    std::ranges::copy(achievement.PictureRewards, std::back_inserter(keys));
  return keys;
}

const std::string& AchievementManager::GetLocalizationKey(const Achievement& achievement) {
  // Goals are at least 1, as Load checks, so 2 to 4 and 5 upwards remain.
  if (achievement.GoalCount == 1) return achievement.LocalizationKey_1;
  return achievement.GoalCount <= kLargestFewGoal ? achievement.LocalizationKey_2_4
                                                  : achievement.LocalizationKey_5_and_more;
}

std::string AchievementManager::GetMonthLocalizationKey(int month) {
  return month >= 1 && month <= kMonthsInYear ? "short_month_" + std::to_string(month) : "";
}

void AchievementManager::Queue(const Toast& toast) {
  const auto pending = std::ranges::find_if(
      _toasts, [&](const auto& slot) { return slot && slot->AchievementType == toast.AchievementType; });
  // An older step still waiting is overwritten, so the player sees the latest one.
  if (pending != _toasts.end()) {
    *pending = toast;
  } else if (!_freedSlots.empty()) {
    _toasts[_freedSlots.back()] = toast;
    _freedSlots.pop_back();
  } else {
    _toasts.push_back(toast);
  }
}

std::optional<AchievementManager::Toast> AchievementManager::GetToast() {
  while (HasToasts()) {
    // Empty slots rank at -1, below any toast, and HasToasts has made sure that one is filled.
    // Ties go to the lowest slot.
    const auto furthest =
        std::ranges::max_element(_toasts, {}, [](const auto& slot) { return slot ? slot->CompletedPercents : -1; });
    const Toast toast = *std::exchange(*furthest, std::nullopt);
    // Freed before Queue runs below, so an invitation lands in the same slot. With A and B both
    // complete in that order, the calls give A, A's invitation, B, B's invitation.
    _freedSlots.push_back(furthest - _toasts.begin());
    // The claim may have been made in the tab meanwhile, and then there is nothing left to invite to.
    if (toast.CanClaim && GetProgress(toast.AchievementType)->IsClaimed()) continue;
    if (!toast.CanClaim && toast.CurrentCount >= toast.GoalCount) {
      Queue({toast.AchievementType, 1, toast.CurrentCount, toast.GoalCount, true});
    }
    return toast;
  }
  return std::nullopt;
}

void AchievementManager::CheckNeedShowInGame(Type type) const {
  if (std::ranges::count(kShownInGame, type) > 0) AdvancedMethods::SafeInvoke(InGameCallback);
}

}  // namespace Kavento::Faceton
