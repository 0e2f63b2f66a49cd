/*
 * Decides how long to wait between the interstitials that follow a finished colour, and runs one
 * such break. The delay is looked up once, when the object is built, by day and picture size;
 * IsDue then measures the time since that moment or since the last ad closed. CoWaitAndShowAds
 * holds the under-way flag from its first step until OnClosed, so no second break can become due
 * in between.
 */
#include "coloring/fills/color_break_ads.h"

#include "ads/ads_manager.h"
#include "coloring/fills/symbol_picker.h"
#include "coloring_ui/menu/ui_viewer_menu.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/string_utils.h"
#include "engine/storage/json.h"
#include "services/analytics/analytics_manager.h"
#include "shell/config/game_config.h"

namespace Kavento::Faceton {
namespace {

constexpr int kNever = -1;
/// The strip leaves after this much of the colour's effect.
constexpr float kStripStayTime = 1;

// Both ends count, so a single day is written "3-3". A name that does not split into exactly two
// numbers, such as "default", matches no day.
bool IsInRange(int day, std::string_view range) {
  const std::vector<std::string_view> ends = SplitViews(range, '-');
  if (ends.size() != 2) return false;
  const std::optional<int> first = ParseNumber<int>(ends[0]);
  const std::optional<int> last = ParseNumber<int>(ends[1]);
  return first && last && *first <= day && day <= *last;
}

// The first matching range wins, so overlapping ranges depend on their order in the table.
const Json* DelaysOfDay(const Json& table, int day) {
  for (const Json::Member& member : table.Members()) {
    if (IsInRange(day, member.Name)) return &member.Value;
  }
  return table.Find("default");
}

// The first 24 hours are day 1, which is why one is added to the days gone by.
int DayOfInstallation() { return (DateTime::Now() - AnalyticsManager::FirstOpenTime()).Days() + 1; }

}  // namespace

int ColorBreakAds::GetTimeForInterAfterNumber(std::string_view table, int day, GameEnums::ImageSize size) {
  if (table.empty()) return kNever;
  const std::optional<Json> parsed = Json::TryParse(table);
  if (!parsed || !parsed->IsObject()) {
    Log::Error("GetTimeForInterAfterNumber app_inter_delay not valid " + std::string(table));
    return kNever;
  }
  const Json* const row = DelaysOfDay(*parsed, day);
  if (!row) return kNever;
  const std::vector<std::string> delays = Split(row->AsString(), ';');
  // Sizes count from 1 here. With the row "45;60", size 2 reads column 1 and gets 60, while size 3
  // finds no column and gets kNever. A size of 0 would wrap to a huge column and also end as
  // kNever.
  const size_t column = static_cast<size_t>(size) - 1;
  // A piece that is not a number becomes 0, which IsDue treats like kNever.
  return column < delays.size() ? ParseNumber<int>(delays[column]).value_or(0) : kNever;
}

ColorBreakAds::ColorBreakAds(GameEnums::ImageSize size)
    : _timeForShowInterAfterNumber(GetTimeForInterAfterNumber(
          Inject<GameConfig>().GetRemoteConfigValue(GameEnums::RemoteConfigs::app_inter_delay), DayOfInstallation(),
          size)),
      _lastPlayedInterAfterNumberTime(Time::Now()) {}

bool ColorBreakAds::IsDue() const {
  return !_isUnderWay && _timeForShowInterAfterNumber > 0 &&
         Time::Now() - _lastPlayedInterAfterNumberTime > _timeForShowInterAfterNumber;
}

Routine ColorBreakAds::CoWaitAndShowAds() {
  _isUnderWay = true;
  // Asked once and kept, so that the input block and the hidden strip go together even if
  // readiness changes during the wait.
  const bool isReady = AdsManager::IsInterstitialReady(AdPlacements::kWhileColoring);
  if (isReady) _viewerMenu->BlockInput();
  co_await Seconds(kStripStayTime);
  if (isReady) _viewerMenu->HideSymbolsPanel();
  // The rest of the 1.65 seconds: 1 has passed, so 0.65 remain.
  co_await Seconds(kColorCompletionTime - kStripStayTime);
  AdsManager::ShowInterstitial(AdPlacements::kWhileColoring, Guarded(this, [this](bool) { OnClosed(); }));
}

// The interval restarts when the ad closes, so the time spent watching it does not count towards
// the next.
void ColorBreakAds::OnClosed() {
  _isUnderWay = false;
  _lastPlayedInterAfterNumberTime = Time::Now();
  _viewerMenu->ShowSymbolsPanel();
}

}  // namespace Kavento::Faceton
