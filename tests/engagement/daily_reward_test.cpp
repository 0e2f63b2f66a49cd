/*
 * Draws daily rewards many times for several configurations and compares how often each booster
 * comes up with the share expected from its weight. The settings go in as strings, as remote
 * values do, and are replaced for every case.
 */
#include "engagement/daily_reward/daily_reward_rules.h"
#include "shell/config/game_config.h"
#include "support/game/configured_test.h"

namespace Kavento::Faceton {
namespace {

using enum GameEnums::RemoteConfigs;
using enum GameEnums::SymbolItems;

class DailyRewardTest : public ConfiguredTest {};

TEST_F(DailyRewardTest, DrawsKindsByWeightAndFurtherOnesAboutHalfOfTheTime) {
  struct Case {
    const char* Weights;
    const char* SureKinds;
    const char* AllKinds;
    const char* LeastCount;
    float HintShare;
    float WandShare;
  };
  // Weights are written as kind-weight, and 3 is the hint. A weight of 0 is not drawn even when
  // two kinds are asked for. A least count of 0 makes one draw in four, of 0 to 3, give nothing,
  // hence 3/4. The two large weights add up to 4000000000, beyond a signed 32-bit integer; the
  // same row asks for at least one kind but at most none, and the minimum wins.
  const Case cases[] = {
      {"3-70,1-30", "1", "1", "1", 0.7f, 0.3f},
      {"3-5,1-0", "2", "2", "1", 1, 0},
      {"3-1", "1", "1", "0", 3 / 4.0f, 0},
      {"3-1,1-1", "0", "2", "1", 3 / 7.0f, 3 / 7.0f},
      {"3-2000000000,1-2000000000", "1", "0", "1", 0.5f, 0.5f},
      {"", "1", "2", "1", 0, 0},
  };
  constexpr int kDraws = 1000;
  GameConfig& config = Inject<GameConfig>();
  config.SetRemoteConfigValue(daily_reward_max_count, "3");
  for (const Case& each : cases) {
    config.SetRemoteConfigValue(daily_reward_boosters, each.Weights);
    config.SetRemoteConfigValue(daily_reward_min_boosters, each.SureKinds);
    config.SetRemoteConfigValue(daily_reward_max_boosters, each.AllKinds);
    config.SetRemoteConfigValue(daily_reward_min_count, each.LeastCount);
    std::map<GameEnums::SymbolItems, float> shares;
    for (int draw = 0; draw < kDraws; ++draw) {
      for (const auto& [kind, count] : DrawDailyRewards(config)) {
        ASSERT_TRUE(count >= 1 && count <= 3) << count;
        // A kind adds a thousandth per draw whatever its count, so the sum is the fraction of
        // draws that held it. One draw can add to both kinds.
        shares[kind] += 1.0f / kDraws;
      }
    }
    // For a share of one half, 1000 draws have a standard deviation of about 0.016, so the
    // tolerance is roughly three of them.
    EXPECT_NEAR(shares[Hint], each.HintShare, 0.05f) << each.Weights;
    EXPECT_NEAR(shares[MagicWand], each.WandShare, 0.05f) << each.Weights;
  }
}

}  // namespace
}  // namespace Kavento::Faceton
