/*
 * Answers each CheckDailyRewardSignal: it settles whether today gives a reward, draws it, adds it
 * to the player's boosters and opens the dialog. UseUpToday() changes the recorded day in memory,
 * and the paths that follow save it.
 */
#include "engagement/daily_reward/ui_daily_reward.h"

#include "engagement/daily_reward/daily_reward_rules.h"
#include "engine/core/signal_bus.h"
#include "engine/core/string_utils.h"
#include "engine/ui/text.h"
#include "services/analytics/analytics_manager.h"
#include "shell/config/game_config.h"
#include "shell/signals/main_menu_signals.h"
#include "state/runtime_game_config.h"

namespace Kavento::Faceton {

void UIDailyRewardItem::Show(const BoosterMap& rewards) {
  const auto reward = rewards.find(_symbol);
  // The dialog can open again on a later day, so a line hidden last time has to be switched on
  // again here.
  Owner().SetActive(reward != rewards.end());
  if (reward != rewards.end()) _countText->SetText(fmt::format("+{}", reward->second));
}

void UIDailyReward::Awake() {
  UIOkBanner::Awake();
  _signalBus->Subscribe<CheckDailyRewardSignal>(this, &UIDailyReward::CheckDailyReward);
}

void UIDailyReward::CheckDailyReward(const CheckDailyRewardSignal& signal) {
  const Day day = UseUpToday(signal.Force);
  const BoosterMap rewards = day == Day::Due ? DrawDailyRewards(*_gameConfig) : BoosterMap();
  // The day used lands with what it gave, so that no kill leaves the one without the other.
  if (!rewards.empty()) {
    AddRewards(rewards);
    for (const auto& item : _rewardItems) item->Show(rewards);
    Open(signal.ClosedCallback);
  } else if (day != Day::NotDue) {
    // Reached on the first day and when a due draw came out empty. AddRewards() does not run then,
    // so the day needs its own save, or the check would repeat after a restart.
    _runtimeGameConfig->SaveUserData();
  }
  // This answer comes at once, while ClosedCallback waits for the dialog to close and is not used
  // when none opens.
  if (signal.Callback) signal.Callback(!rewards.empty());
}

/// When a reward is due, and on the very first day, the day is recorded, whatever the draw will give.
UIDailyReward::Day UIDailyReward::UseUpToday(bool force) {
  DateTime& lastDay = _runtimeGameConfig->UserData()->LastDailyRewardTime;
  // Yesterday is a real date, so a forced check does not count as the first day; today's reward
  // time still applies.
  if (force) lastDay = StartOfLocalDay(-1);
  const bool isFirstDay = lastDay == DateTime();
  if (!isFirstDay && !IsDailyRewardDue(lastDay, _gameConfig->GetDailyRewardTime())) return Day::NotDue;
  lastDay = StartOfLocalDay();
  return isFirstDay ? Day::First : Day::Due;
}

void UIDailyReward::AddRewards(const BoosterMap& rewards) {
  AnalyticsParameters parameters;
  for (const auto& [kind, count] : rewards) {
    const std::string name = ToLowerAscii(EnumName(kind));
    // The first value is the new total, the second what was added: 5 held and 2 won are logged as
    // 7 and 2.
    parameters[name + "_count"] = _runtimeGameConfig->Boosters()[kind] += count;
    parameters[name + "_received"] = count;
  }
  _runtimeGameConfig->SaveMagicItems();
  AnalyticsManager::LogDailyRewards(std::move(parameters));
}

}  // namespace Kavento::Faceton
