/*
 * Decides when the next daily reward is due and draws what it holds. Days are kept as the UTC
 * instant of local midnight, so they compare directly with UtcNow().
 */
#include "engagement/daily_reward/daily_reward_rules.h"

#include <algorithm>

#include "engine/core/random.h"
#include "shell/config/game_config.h"

namespace Kavento::Faceton {
namespace {

using Pool = std::vector<std::pair<GameEnums::SymbolItems, int>>;

/// Both ends are included. The width leaves room for any remote value.
std::int64_t RandomBetween(std::int64_t min, std::int64_t max) {
  // From -5 to 5, Bits() % 11 gives 0 to 10, which min shifts back. An empty or reversed range
  // gives min and keeps the divisor above 0.
  return max <= min ? min : min + static_cast<std::int64_t>(Random::Bits() % static_cast<std::uint64_t>(max - min + 1));
}

Pool PoolOf(const GameConfig& config) {
  const auto weights = config.GetDailyRewardBoosters();
  Pool pool(weights.begin(), weights.end());
  // A weight of 0 or less would upset the walk in TakeByWeight(), which counts on a positive
  // total.
  std::erase_if(pool, [](const auto& kind) { return kind.second <= 0; });
  std::ranges::stable_sort(pool, {}, &Pool::value_type::second);
  return pool;
}

// The pool must not be empty. With weights 20, 30 and 50, a draw of 60 leaves 40, then 10, which
// is below 50, so the third kind is taken. Erasing it keeps a kind from being drawn twice.
GameEnums::SymbolItems TakeByWeight(Pool& pool) {
  std::int64_t total = 0;
  for (const auto& [kind, weight] : pool) total += weight;
  auto drawn = pool.begin();
  for (std::int64_t rest = RandomBetween(0, total - 1); rest >= drawn->second; ++drawn) rest -= drawn->second;
  const GameEnums::SymbolItems kind = drawn->first;
  pool.erase(drawn);
  return kind;
}

}  // namespace

DateTime StartOfLocalDay(int daysFromToday) { return DateTime::Today().AddDays(daysFromToday).ToUniversalTime(); }

bool IsDailyRewardDue(DateTime lastRewardDay, int rewardMinutes) {
  // With 480 minutes, a reward taken on Monday is followed by one from 08:00 on Tuesday, local
  // time.
  return lastRewardDay < StartOfLocalDay() && lastRewardDay.AddDays(1).AddMinutes(rewardMinutes) <= DateTime::UtcNow();
}

BoosterMap DrawDailyRewards(const GameConfig& config) {
  const int sureKinds = config.GetDailyRewardMinBoosters();
  // A maximum below the sure number is raised to it.
  const int allKinds = std::max(sureKinds, config.GetDailyRewardMaxBoosters());
  const std::int64_t maxCount = config.GetDailyRewardMaxBoostersCount();

  BoosterMap rewards;
  Pool pool = PoolOf(config);
  for (int draw = 0; draw < allKinds && !pool.empty(); ++draw) {
    const GameEnums::SymbolItems kind = TakeByWeight(pool);
    // Beyond the sure kinds, half of the range gives nothing.
    const std::int64_t minCount = draw < sureKinds ? config.GetDailyRewardMinBoostersCount() : -maxCount;
    // With a maximum of 2, a kind that is not sure draws from -2 to 2, and 0 or less leaves it out
    // of the map.
    if (const std::int64_t count = RandomBetween(minCount, maxCount); count > 0) {
      rewards[kind] = static_cast<std::uint32_t>(count);
    }
  }
  return rewards;
}

}  // namespace Kavento::Faceton
