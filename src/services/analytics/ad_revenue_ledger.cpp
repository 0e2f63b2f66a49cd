/*
 * Adds the revenue of an impression to four separate tallies; one that reaches its remote limit
 * reports and starts again from zero. Book runs them in turn and saves the store once at the end.
 * Three tallies keep an exact sum in memory beside the stored float, while the stepped one works
 * straight from the store and climbs the list of thresholds that RevenueThresholdStep supplies.
 */
#include "services/analytics/ad_revenue_ledger.h"

#include "engine/core/log.h"
#include "engine/core/string_utils.h"
#include "engine/scene/runtime.h"
#include "engine/storage/json_record.h"
#include "engine/storage/key_value_store.h"
#include "services/analytics/analytics_manager.h"
#include "shell/config/game_config.h"
#include "shell/startup/remote_config_manager.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton::AdRevenueLedger {
namespace {

using Key = GameEnums::UserPrefsKeys;
using Remote = GameEnums::RemoteConfigs;

constexpr char kStepSumKey[] = "ads_impression_revenue_sum_steps";
constexpr char kStepIndexKey[] = "ads_impression_revenue_sum_steps_current_step";
constexpr char kStepListKey[] = "save_revenue_threshold_step";

constexpr Injected<GameConfig> config;
constexpr Injected<KeyValueStore> store;

/// Stored as a float, but exact while the game runs, so that small amounts do not drown in it.
class RunningSum {
 public:
  constexpr explicit RunningSum(Key key) : _key(key) {}

  // The first call in a game starts from the stored float, later ones from the exact sum. Near
  // 500, floats lie about 0.00003 apart, so adding 0.00001 to a float would leave it at 500.
  double Add(double amount) { return Set((_sum ? *_sum : UserPrefsManager::GetFloat(_key)) + amount); }
  // Writes the zero to the store too, unlike Forget, which leaves the stored sum alone.
  void Reset() { Set(0); }
  /// The next game reads the stored sum again.
  void Forget() { _sum.reset(); }

 private:
  double Set(double sum) {
    UserPrefsManager::SetFloat(_key, static_cast<float>(sum), false);
    // Hands back the exact sum, not the rounded float just stored, so callers compare and report
    // the full value.
    return *(_sum = sum);
  }

  Key _key;
  std::optional<double> _sum;
};

RunningSum counterSum(Key::ads_impression_counter_sum);
RunningSum adsRevenueSum(Key::ads_impression_revenue_sum);
RunningSum revenueSum(Key::impression_revenue_sum);

// The sums are globals that outlive a game. The comma expression turns the registration into an
// initialiser, so it happens without a call from elsewhere.
[[maybe_unused]] const bool kReadAgainByEachGame =
    (Runtime::AddFreshStart([] {
       for (RunningSum* sum : {&counterSum, &adsRevenueSum, &revenueSum}) {
         sum->Forget();
       }
     }),
     true);

void BookCounter(double revenue) {
  if (!config->GetRemoteConfigBooleanValue(Remote::ads_impression_purchase_counter_event_enable)) return;
  int count = UserPrefsManager::GetInt(Key::ads_impression_counter) + 1;
  const double sum = counterSum.Add(revenue);
  // With a threshold of 3, the third impression sends a count of 3 and both tallies return to
  // zero. With 0, every impression sends.
  if (count >= config->GetRemoteConfigValue(Remote::ads_impression_purchase_counter_threshold, 0)) {
    AnalyticsManager::LogEvent("ads_purchase_counter", {{"threshold", count}, {"counter_sum", sum}});
    count = 0;
    counterSum.Reset();
  }
  UserPrefsManager::SetInt(Key::ads_impression_counter, count, false);
}

void BookTowards(Remote thresholdKey, RunningSum& runningSum, const char* eventName, double revenue) {
  const double threshold = config->GetRemoteConfigValue(thresholdKey, 0.0f);
  // Leaves before adding, so the stored sum stands still while the threshold is switched off.
  if (threshold <= 0) return;
  const double sum = runningSum.Add(revenue);
  if (sum < threshold) return;
  AnalyticsManager::LogEvent(eventName, {{"value", sum}, {"currency", "USD"}, {"threshold", threshold}});
  // The excess is dropped: with a threshold of 0.5, 0.48 plus 0.05 sends 0.53, and the next sum
  // starts from 0.
  runningSum.Reset();
}

float ThresholdOfStep(int step) {
  constexpr float kOutOfReach = 9999;
  const auto thresholds = ParseJson<std::vector<float>>(RevenueThresholdStep(), JsonMode::Lenient);
  if (!thresholds || thresholds->empty()) return kOutOfReach;
  // Steps past the end keep the last threshold: for [1,2,5], step 7 gives 5. The check for an
  // empty list must come first, as the upper bound would be -1.
  return thresholds->at(std::clamp<int>(step, 0, std::ssize(*thresholds) - 1));
}

bool WasInstalledWithSteps() {
  constexpr std::array kFirstVersion = {4, 5};
  const std::string version = AnalyticsManager::InstallVersion();
  Log::Info("InstallVersion " + version);
  std::vector<int> numbers;
  for (std::string_view part : SplitViews(version, '.')) numbers.push_back(ParseNumber<int>(part).value_or(0));
  // Compares number by number, so 4.10 counts as later than 4.5, which text order would reverse. A
  // bare 4 is a shorter prefix and counts as earlier, as does an empty version.
  return !std::ranges::lexicographical_compare(numbers, kFirstVersion);
}

void SendRevenueThresholdStep(float threshold, float sum) {
  if (!WasInstalledWithSteps()) return;
  const int reportedDays = config->GetRemoteConfigValue(Remote::revenue_threshold_step_days, 0);
  const int days = (DateTime::Now() - AnalyticsManager::FirstOpenTime()).Days();
  Log::Info(fmt::format("[ThresholdSteps] revenue_threshold_step_days {}", reportedDays));
  Log::Info(fmt::format("[ThresholdSteps] daysLeftFromInstall {}", days));
  // The limit is inclusive: with 7, day 7 still reports and day 8 does not. Without a stored first
  // opening the date is the earliest one, so nothing is sent.
  if (days > reportedDays) return;
  Log::Info("[ThresholdSteps] event send");
  AnalyticsManager::LogEvent("revenue_threshold_step", {{"threshold", threshold}, {"value", sum}, {"currency", "USD"}});
}

void BookStep(double revenue) {
  float sum = store->GetFloat(kStepSumKey);
  int step = store->GetInt(kStepIndexKey);
  const float threshold = ThresholdOfStep(step);
  Log::Info(fmt::format("[ThresholdSteps] BeforeAddRevenueSum{}", sum));
  Log::Info(fmt::format("[ThresholdSteps] BeforeAddRevenueStep{}", step));
  Log::Info(fmt::format("[ThresholdSteps] revenue{}", revenue));
  Log::Info(fmt::format("[ThresholdSteps] currentThreshold{}", threshold));

  sum += static_cast<float>(revenue);
  if (sum >= threshold) {
    // The exchange passes the old sum on and leaves zero behind. Sum and step move on even when
    // the call decides not to send, and by one step only, however large the revenue.
    SendRevenueThresholdStep(threshold, std::exchange(sum, 0));
    ++step;
  }
  store->SetFloat(kStepSumKey, sum);
  store->SetInt(kStepIndexKey, step);
  Log::Info(fmt::format("[ThresholdSteps] ImpressionRevenueSumSteps {}", sum));
  Log::Info(fmt::format("[ThresholdSteps] ImpressionRevenueSteps {}", step));
}

}  // namespace

void Book(double revenue) {
  BookCounter(revenue);
  BookTowards(Remote::ads_revenue_threshold, adsRevenueSum, "ads_revenue_threshold", revenue);
  BookTowards(Remote::revenue_threshold, revenueSum, "revenue_threshold", revenue);
  BookStep(revenue);
  store->Save();
}

std::string RevenueThresholdStep() {
  if (std::string adopted = store->GetString(kStepListKey); !adopted.empty()) return adopted;
  const Injected<RemoteConfigManager> remoteConfig;
  // This stand-by list is not stored, so a later successful fetch can still be adopted. Revenue
  // booked meanwhile stays in the stepped sum and counts towards the first fetched threshold.
  if (!remoteConfig || !remoteConfig->IsFetchSuccessful()) return "[10000,10000,10000]";
  const std::string fetched = config->GetRemoteConfigValue(Remote::revenue_threshold_step);
  store->SetString(kStepListKey, fetched);
  return fetched;
}

}  // namespace Kavento::Faceton::AdRevenueLedger
