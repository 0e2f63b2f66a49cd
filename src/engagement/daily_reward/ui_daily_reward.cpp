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
  Owner().SetActive(reward != rewards.end());
  if (reward != rewards.end()) _countText->SetText(fmt::format("+{}", reward->second));
}

void UIDailyReward::Awake() {
  UIOkBanner::Awake();
  _signalBus->Subscribe<CheckDailyRewardSignal>(this, &UIDailyReward::CheckDailyReward);
}

void UIDailyReward::CheckDailyReward(const CheckDailyRewardSignal& signal) {
  const BoosterMap rewards = UseUpToday(signal.Force) ? DrawDailyRewards(*_gameConfig) : BoosterMap();
  if (!rewards.empty()) {
    AddRewards(rewards);
    for (const auto& item : _rewardItems) item->Show(rewards);
    Open(signal.ClosedCallback);
  }
  if (signal.Callback) signal.Callback(!rewards.empty());
}

/// True when a reward is due. The day is then recorded, whatever the draw will give; so is the very first day.
bool UIDailyReward::UseUpToday(bool force) {
  DateTime& lastDay = _runtimeGameConfig->UserData()->LastDailyRewardTime;
  if (force) lastDay = StartOfLocalDay(-1);
  const bool isFirstDay = lastDay == DateTime();
  if (!isFirstDay && !IsDailyRewardDue(lastDay, _gameConfig->GetDailyRewardTime())) return false;
  lastDay = StartOfLocalDay();
  _runtimeGameConfig->SaveUserData();
  return !isFirstDay;
}

void UIDailyReward::AddRewards(const BoosterMap& rewards) {
  AnalyticsParameters parameters;
  for (const auto& [kind, count] : rewards) {
    const std::string name = ToLowerAscii(EnumName(kind));
    parameters[name + "_count"] = _runtimeGameConfig->Boosters()[kind] += count;
    parameters[name + "_received"] = count;
  }
  _runtimeGameConfig->SaveMagicItems();
  AnalyticsManager::LogDailyRewards(std::move(parameters));
}

}  // namespace Kavento::Faceton
