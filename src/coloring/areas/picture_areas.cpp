/*
 * Splits a picture into areas and walks the player through them. ShowFirstOutline builds the areas
 * and deals the unfilled polygons out among them. From then on every change of area goes through
 * Enter, whether it comes from a tap on another area or from the routine that OnColorFinished
 * starts. Enter outlines the area, restarts its clock and rebuilds the palette from its polygons
 * alone. While `_current` is null, taps and finished colours are ignored.
 */
#include "coloring/areas/picture_areas.h"

#include "ads/ads_manager.h"
#include "coloring/fills/picture_fills.h"
#include "coloring/fills/symbol_picker.h"
#include "coloring/format/picture_file.h"
#include "coloring/picture/asset_image.h"
#include "coloring/progress/picture_progress.h"
#include "coloring_ui/palette/ui_symbols_panel.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "services/analytics/analytics_manager.h"
#include "shell/config/game_config.h"
#include "state/run_state.h"

namespace Kavento::Faceton {
namespace {

constexpr int kDefaultInterWaitTime = 35;

bool TouchesCorner(const OutlineImageItem& area, const Rect& bounds) {
  return area.IsHit(bounds.min) || area.IsHit(bounds.max) || area.IsHit({bounds.min.x, bounds.max.y}) ||
         area.IsHit({bounds.max.x, bounds.min.y});
}

}  // namespace

void PictureAreas::ShowFirstOutline() {
  for (const PictureShape& shape : _picture.File().Shapes) {
    if (shape.IsArea()) _outlineImageItems.emplace_back(Owner(), shape);
  }
  GeneratePartSymbols();
  if (OutlineImageItem* const first = NextOutline()) return Enter(*first);
  // Reached when no area holds an unfilled polygon; `_current` then stays null.
  _picture.Fills().FillEverything();
}

bool PictureAreas::TakesTap(Vec2 worldPoint) {
  if (!_current) return false;
  for (OutlineImageItem& area : _outlineImageItems) {
    // The current area is skipped, so where another one overlaps it, the other gets the tap. A
    // complete area still swallows the tap, but is not entered.
    if (&area == _current || !area.IsHit(worldPoint)) continue;
    if (!area.IsComplete()) OnOutlineClick(area);
    return true;
  }
  return false;
}

void PictureAreas::OnColorFinished() {
  if (_current) StartRoutine(WaitAndCheckShowAds());
}

void PictureAreas::HideAll() {
  _current = nullptr;
  for (OutlineImageItem& area : _outlineImageItems) area.Hide();
}

void PictureAreas::GeneratePartSymbols() {
  for (LayerImageItem& item : _picture.GetImageElements()) {
    if (item.IsComplete()) continue;
    if (OutlineImageItem* const area = AreaOf(item)) {
      area->GeneratePartSymbols.push_back(&item);
    } else {
      GiveUp(item);
    }
  }
}

OutlineImageItem* PictureAreas::AreaOf(const LayerImageItem& item) {
  // The middle of a triangle's bounds often lies on its edge, and so can lie on the border of two areas: then the
  // polygon goes where its number is.
  const Vec2 centerPoint = item.Bounds().Center();
  OutlineImageItem* centered = nullptr;
  for (OutlineImageItem& area : _outlineImageItems) {
    if (!area.IsHit(centerPoint)) continue;
    if (area.IsHit(item.GetCenter())) return &area;
    if (!centered) centered = &area;
  }
  if (centered) return centered;
  OutlineImageItem* touched = nullptr;
  for (OutlineImageItem& area : _outlineImageItems) {
    // The exchange yields the area touched before, which is null for the first. A second one makes
    // the choice ambiguous, so the polygon gets no area at all.
    if (TouchesCorner(area, item.Bounds()) && std::exchange(touched, &area)) return nullptr;
  }
  return touched;
}

// NextOutline searches only the areas' own lists, so a polygon that belongs to none could never be
// offered to the player. It is completed and masked on the spot instead.
void PictureAreas::GiveUp(LayerImageItem& item) {
  item.ItemComplete();
  _picture.Progress().AddToMask(item, item.GetCenter());
  Log::Error("WrongLayerImage TextureId: " + std::to_string(item.Symbol().TextureId));
}

/// The first area that has an unfilled polygon of the lowest palette number that is left.
OutlineImageItem* PictureAreas::NextOutline() {
  OutlineImageItem* next = nullptr;
  int lowest = std::numeric_limits<int>::max();
  for (OutlineImageItem& area : _outlineImageItems) {
    for (const LayerImageItem* item : area.GeneratePartSymbols) {
      // The comparison drops equal numbers, so the earlier area wins a tie: with 4 and 2 left in
      // the first area and 2 and 5 in the second, the first is chosen.
      if (item->IsComplete() || item->Symbol().TextureId >= lowest) continue;
      lowest = item->Symbol().TextureId;
      next = &area;
    }
  }
  return next;
}

// Everything here reads the area being left, so it has to run before Enter replaces `_current` and
// restarts the clock.
void PictureAreas::OnOutlineClick(OutlineImageItem& area) {
  AnalyticsManager::LogAreaQuit(_picture.Key(), AreaCount(), AreaCompletedCount(), TimeInCurrentArea());
  _current->TimeSpent += TimeInCurrentArea();
  Enter(area);
}

void PictureAreas::Enter(OutlineImageItem& area) {
  // This hides every area and clears `_current`, so it must precede the assignment and Show.
  // RegeneratePalette dereferences `_current` and must come last.
  HideAll();
  _current = &area;
  area.Show();
  AnalyticsManager::LogAreaStarted(_picture.Key(), AreaCount(), AreaCompletedCount());
  _timeInOneArea = Time::Now();
  RegeneratePalette();
}

void PictureAreas::RegeneratePalette() {
  for (LayerSymbolItem* symbol : _picture.GetSymbols()) symbol->ClearPartItem();
  for (const OutlineImageItem& area : _outlineImageItems) {
    for (LayerImageItem* item : area.GeneratePartSymbols) item->SetCanShow(&area == _current);
  }
  for (LayerImageItem* item : _current->GeneratePartSymbols) item->Symbol().AddPartItem(*item);

  SymbolList palette = _picture.GetSymbols();
  std::erase_if(palette, [](const LayerSymbolItem* symbol) { return !symbol->IsPart() || symbol->Progress() >= 1; });
  // The panel is served before the picker, because the list is moved away in the next call.
  _symbolPanel->SetSymbols(palette);
  _picture.Picker().Offer(std::move(palette));
}

Routine PictureAreas::WaitAndCheckShowAds() {
  co_await Seconds(kColorCompletionTime);
  // The player may have entered another area, or HideAll may have run, during the wait. A second
  // routine that wakes after the switch finds the new area unfinished and stops here too.
  if (!_current || !_current->IsComplete()) co_return;
  OutlineImageItem* const next = NextOutline();
  if (!next) co_return;
  AnalyticsManager::LogAreaCompleted(_picture.Key(), AreaCount(), AreaCompletedCount(),
                                     TimeInCurrentArea() + _current->TimeSpent);
  CheckShowAds();
  Enter(*next);
}

void PictureAreas::CheckShowAds() {
  const int waitTime =
      _gameConfig->GetRemoteConfigValue(GameEnums::RemoteConfigs::areas_inter_wait_time, kDefaultInterWaitTime);
  // Exactly waitTime seconds is still too soon. The callback ignores its argument, so the wait
  // restarts from the moment it runs, whatever the outcome.
  if (!RunState::AreasInterAvailable() || Time::Now() - _lastPlayedInterTime <= waitTime) return;
  Log::Info("Show ads!");
  AdsManager::ShowInterstitial(AdPlacements::kWhileColoring,
                               Guarded(this, [this](bool) { _lastPlayedInterTime = Time::Now(); }));
}

// Areas that were given no polygons count as well: with one such area among six unstarted ones,
// the first Enter already reports 1.
int PictureAreas::AreaCompletedCount() const {
  return static_cast<int>(std::ranges::count_if(_outlineImageItems, &OutlineImageItem::IsComplete));
}

float PictureAreas::TimeInCurrentArea() const { return static_cast<float>(Time::Now() - _timeInOneArea); }

}  // namespace Kavento::Faceton
