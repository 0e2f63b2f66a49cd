/*
 * Hides the polygons and completes them again in the order of the progress mask, a batch in each
 * frame. Play and stop come by direct call or by signal, and the routine's handle is the only
 * record of whether a replay runs. A replay that reaches its end fires the finish signal; a
 * stopped one just restores the polygons.
 */
#include "coloring/finish/coloring_replay.h"

#include "coloring/fills/picture_fills.h"
#include "coloring/picture/asset_image.h"
#include "coloring/progress/picture_progress.h"
#include "coloring/progress/progress_saver.h"
#include "coloring_ui/finish/ui_win_menu.h"
#include "engine/core/clock.h"
#include "engine/core/signal_bus.h"
#include "shell/signals/viewer_signals.h"

namespace Kavento::Faceton {
namespace {

constexpr float kReplayTime = 3;
/// Before the first polygon and after the last.
constexpr float kPause = 0.2f;

/// The salute starts when less than this share of the polygons is left, in percent.
constexpr int kSaluteRestOfSmallPicture = 80;
constexpr int kSaluteRestOfLargePicture = 40;
constexpr int kLargePicture = 300;

// For 100 polygons the rest is 80 and the salute comes with the 21st, when 79 are left; for 300 it
// is 120 and the 181st. With a single polygon the rest rounds down to 0, and the minimum keeps the
// result at 1 instead of an unreachable 2.
int PolygonsBeforeSalute(int count) {
  const int rest = (count < kLargePicture ? kSaluteRestOfSmallPicture : kSaluteRestOfLargePicture) * count / 100;
  return std::min(count, count - rest + 1);
}

// Rounded down, but at least one, so that the loop always advances. At 60 frames a second, 600
// polygons go by 3 a frame, and 60 go by 1 and are done in about a second.
int PolygonsInThisFrame(int count) { return std::max(1, static_cast<int>(Time::Delta() * count / kReplayTime)); }

}  // namespace

void ColoringReplay::ColoringReplayPlay() {
  // Two routines must not hide and fill the same polygons at once.
  _replay.Stop();
  _replay = StartRoutine(ColoringReplayPlayCoroutine());
}

void ColoringReplay::ColoringReplayStop() {
  // Without a running replay there is nothing to restore, so a late stop signal does no harm.
  if (!IsActive()) return;
  std::exchange(_replay, {}).Stop();
  ResetImagesAfterColoringReplay();
}

void ColoringReplay::ResetImagesAfterColoringReplay() {
  for (LayerImageItem& item : _picture.GetImageElements()) {
    if (item.IsComplete()) item.ItemComplete();
  }
}

void ColoringReplay::Awake() {
  _signalBus->Subscribe<ColoringReplayPlaySignal>(this, &ColoringReplay::ColoringReplayPlay);
  _signalBus->Subscribe<ColoringReplayStopSignal>(this, &ColoringReplay::ColoringReplayStop);
}

Routine ColoringReplay::ColoringReplayPlayCoroutine() {
  // Blanking the picture earlier would spoil a screenshot being made, or clash with a reveal still
  // playing.
  co_await WaitUntil([this] { return !_picture.Saver().IsMakingScreenshot() && !_picture.Fills().IsRevealing(); });
  UIWinMenu::CurrentShowingFinishAnimation = true;
  for (LayerImageItem& item : _picture.GetImageElements()) item.HideForReplay();
  co_await Seconds(kPause);
  co_await CoFillInOrder();
  co_await Seconds(kPause);
  // Emptied before the signal, so that a listener who asks IsActive already gets false.
  _replay = {};
  _signalBus->Fire<ColoringReplayFinishSignal>();
}

Routine ColoringReplay::CoFillInOrder() {
  // Kept as a local for all the frames this routine spans. The first part of each entry is the
  // polygon's index in the picture.
  const auto mask = _picture.Progress().Record().Mask.values_container();
  const int count = static_cast<int>(mask.size());
  for (int shown = 0; shown < count;) {
    // The end is worked out once a frame and capped at the count, so the last batch may be
    // shorter.
    for (const int end = std::min(count, shown + PolygonsInThisFrame(count)); shown < end;) {
      _picture.GetImageElements()[mask[shown++].first].ItemComplete();
      // The count grows by one at a time, so equality is met exactly once even in a large batch.
      if (shown == PolygonsBeforeSalute(count) && AssetImage::ShowWinAnim) _signalBus->Fire<ShowSalutSignal>();
    }
    co_await NextFrame();
  }
}

}  // namespace Kavento::Faceton
