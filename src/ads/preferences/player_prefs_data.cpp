/*
 * Keeps two impression counters, the analytics user id and the attribution text in the key-value
 * store, each under a fixed key. Getters read the store directly, and setters go through `Save`,
 * so no second copy here can fall out of step.
 */
#include "ads/preferences/player_prefs_data.h"

#include "engine/core/injected.h"
#include "engine/storage/key_value_store.h"

namespace Kavento::Faceton::PlayerPrefsData {
namespace {

// Stored values are found by these texts, so changing one loses what an installation has saved
// under it.
constexpr char kTotalIntersCount[] = "totic";
constexpr char kTotalRewardedVideosCount[] = "totrvc";
constexpr char kUserId[] = "kv.an.uid";
constexpr char kAttributionData[] = "kv.an.at";

constexpr Injected<KeyValueStore> store;

void Save(std::string_view key, int value) {
  store->SetInt(key, value);
  store->Save();
}

void Save(std::string_view key, std::string_view value) {
  store->SetString(key, value);
  store->Save();
}

}  // namespace

int TotalIntersCount() { return store->GetInt(kTotalIntersCount); }
void SetTotalIntersCount(int count) { Save(kTotalIntersCount, count); }
int TotalRewardedVideosCount() { return store->GetInt(kTotalRewardedVideosCount); }
void SetTotalRewardedVideosCount(int count) { Save(kTotalRewardedVideosCount, count); }
std::string AnalyticsUserId() { return store->GetString(kUserId); }
void SetAnalyticsUserId(std::string_view id) { Save(kUserId, id); }
std::string AttributionData() { return store->GetString(kAttributionData); }
void SetAttributionData(std::string_view json) { Save(kAttributionData, json); }

}  // namespace Kavento::Faceton::PlayerPrefsData
