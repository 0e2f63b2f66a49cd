/*
 * Turns fill signals into lasting progress and detects the end of a colour and of the picture. A
 * polygon's signal starts its reveal and enters it in the mask; a colour's signal compares that
 * colour's progress with 1 and, when it is finished, recounts the whole picture. When the count is
 * full, the finish sequence starts, and the complete flag keeps both paths from starting it again.
 */
#include "coloring/fills/picture_fills.h"

#include "coloring/areas/picture_areas.h"
#include "coloring/fills/symbol_picker.h"
#include "coloring/finish/finish_sequence.h"
#include "coloring/picture/asset_image.h"
#include "coloring/picture/picture_analytics.h"
#include "coloring/progress/picture_progress.h"
#include "coloring/progress/progress_saver.h"
#include "engagement/achievements/achievement_manager.h"
#include "engine/core/signal_bus.h"
#include "shell/signals/viewer_signals.h"
#include "state/runtime_game_config.h"

namespace Kavento::Faceton {

PictureFills::PictureFills(AssetImage& picture) : _picture(picture), _ads(picture.ImageSize()) {}

void PictureFills::Listen() {
  _signalBus->Subscribe<ActionLayerImageSignal>(this, &PictureFills::OnActionLayerImage);
  _signalBus->Subscribe<UseSymbolSignal>(this, &PictureFills::OnUseSymbol);
}

// Weighted by size: with polygons of 1, 1 and 8, filling only the last gives 0.8, whereas the
// share by count in UpdateProgress is a third.
void PictureFills::ShowProgress() {
  float filledSize = 0;
  float imageSize = 0;
  for (const LayerImageItem& item : _picture.GetImageElements()) {
    imageSize += item.GetMagnitudeSize();
    if (item.IsComplete()) filledSize += item.GetMagnitudeSize();
  }
  _signalBus->Fire(ProgressImageSignal{InverseLerp(0, imageSize, filledSize)});
}

void PictureFills::FillEverything() {
  if (_isComplete) return;
  for (LayerImageItem& item : _picture.GetImageElements()) {
    if (item.IsComplete()) continue;
    item.ItemComplete();
    // There is no tap to record, so the position is zero. The mask takes these polygons in list
    // order, and the replay will show them in that order.
    RecordFill(item, {0, 0});
  }
  _picture.Saver().OnColorUsed();
  // The colours' own flags are refreshed before UpdateProgress, which may start the finish.
  _picture.Picker().ReportProgress();
  UpdateProgress();
}

void PictureFills::OnActionLayerImage(const ActionLayerImageSignal& signal) {
  LayerImageItem& item = *signal.ImageItem;
  // A repeated signal for a filled polygon must not add to the achievements again.
  if (item.IsComplete()) return;
  StartRoutine(CoReveal(item, signal.ClickPosition, signal.Delay));
  RecordFill(item, signal.ClickPosition);
}

// Reveals can overlap, so they are counted rather than flagged. The finish and the replay both
// wait until the count is back at zero.
Routine PictureFills::CoReveal(LayerImageItem& item, Vec2 position, float delay) {
  ++_actionCount;
  co_await item.HideImageItemCoroutine(position, delay);
  --_actionCount;
}

void PictureFills::RecordFill(const LayerImageItem& item, Vec2 position) {
  _picture.Progress().AddToMask(item, position);
  _picture.Progress().Touch();
  RuntimeGameConfig::AchievementManager->ProgressUpAllTiers(GameEnums::AchievementType::Beginer_ColorFragments);
}

void PictureFills::OnUseSymbol(const UseSymbolSignal& signal) {
  LayerSymbolItem& symbol = *signal.SymbolItem;
  if (!symbol.HasItems()) return;
  _picture.Saver().OnColorUsed();
  const float progress = symbol.Progress();
  // The flag is tested because a colour signal can still arrive after the picture is finished.
  if (progress >= 1 && !_isComplete) OnColorFinished(symbol, signal.Manual);
  PictureAnalytics::LogProgressMilestones(_picture);
  if (signal.Manual) _signalBus->Fire(ProgressSymbolSignal{&symbol, progress, true, signal.Generate});
}

void PictureFills::OnColorFinished(LayerSymbolItem& symbol, bool manual) {
  // Set before MoveOnFrom, because the search for the next colour begins at this very one and
  // would pick it again.
  symbol.IsComplete = true;
  UpdateProgress();
  // The last colour of the picture leaves here: no ad break, next colour or area update may run
  // into the finish sequence.
  if (_isComplete) return;
  if (manual) {
    if (_ads.IsDue()) StartRoutine(_ads.CoWaitAndShowAds());
    PictureAnalytics::LogFirstColor();
    _picture.Picker().MoveOnFrom(symbol);
  } else {
    // Only for fills not made by hand; for manual ones OnUseSymbol sends the progress signal
    // itself after this method returns.
    _signalBus->Fire(ProgressSymbolSignal{&symbol, 1});
  }
  _picture.Areas().OnColorFinished();
}

void PictureFills::UpdateProgress() {
  const auto filledCount = std::ranges::count_if(_picture.GetImageElements(), &LayerImageItem::IsComplete);
  const float progress = static_cast<float>(filledCount) / _picture.PolygonCount();
  _picture.Progress().SetProgress(progress);
  _signalBus->Fire(ProgressImageItemsSignal{progress});
  ShowProgress();
  // Compares whole counts, not the float share, so rounding cannot hide or fake the end.
  if (filledCount < _picture.PolygonCount()) return;
  _isComplete = true;
  _signalBus->Fire<CompleteImageSignal>();
  _picture.Finish().Play();
}

}  // namespace Kavento::Faceton
