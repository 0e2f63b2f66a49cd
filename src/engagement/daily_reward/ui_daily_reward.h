#pragma once

#include <vector>

#include "engagement/dialogs/ui_ok_banner.h"
#include "state/models/magic_items_model.h"

namespace Kavento {
class Text;
}  // namespace Kavento

namespace Kavento::Faceton {

class GameConfig;
class RuntimeGameConfig;
struct CheckDailyRewardSignal;

/// The line of one kind of booster in the daily reward.
class UIDailyRewardItem : public Component {
 public:
  UIDailyRewardItem(GameEnums::SymbolItems symbol, Handle<Text> countText)
      : _symbol(symbol), _countText(std::move(countText)) {}

  /// Hides the line when there is none of its kind.
  void Show(const BoosterMap& rewards);

 private:
  GameEnums::SymbolItems _symbol;
  Handle<Text> _countText;
};

/// Gives the player a few boosters once a day, from the second day on, and shows them. The main menu owns it.
class UIDailyReward : public UIOkBanner {
 private:
  friend UIDailyReward& BuildDailyReward();

  void Awake() override;
  /// What a check made of the day: none that is due, the first (which gives nothing), or one that rewards.
  enum class Day { NotDue, First, Due };

  void CheckDailyReward(const CheckDailyRewardSignal& signal);
  /// Records the day when it is the first or a due one, without saving it.
  Day UseUpToday(bool force);
  void AddRewards(const BoosterMap& rewards);

  Injected<GameConfig> _gameConfig;
  Injected<RuntimeGameConfig> _runtimeGameConfig;
  std::vector<Handle<UIDailyRewardItem>> _rewardItems;
};

UIDailyReward& BuildDailyReward();

}  // namespace Kavento::Faceton
