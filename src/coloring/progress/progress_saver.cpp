/*
 * Times the saves of the open picture. Colour uses are counted, and each path to a save writes the
 * record through PictureProgress; a screenshot follows only if the count is above zero, which also
 * resets it. Requests by signal and the autosave run as separate routines, and both first wait
 * until no reveal, replay or screenshot is running.
 */
#include "coloring/progress/progress_saver.h"

#include "coloring/fills/picture_fills.h"
#include "coloring/finish/coloring_replay.h"
#include "coloring/picture/asset_image.h"
#include "coloring/progress/picture_progress.h"
#include "coloring/progress/progress_screenshot.h"
#include "engine/core/signal_bus.h"
#include "shell/config/game_config.h"
#include "shell/signals/viewer_signals.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::RemoteConfigs;

/// The colour uses that an autosave waits for, for each step of the picture's difficulty.
constexpr int kUsesPerAutosave = 5;

}  // namespace

// Counts before anything else, so the save that the first use fires already finds a screenshot
// due. A later use starts an autosave: with a timeout of 30 and a difficulty of 2 it waits 60
// seconds, then for 10 uses in all.
void ProgressSaver::OnColorUsed() {
  ++_currentColoredCount;
  if (std::exchange(_isUseSymbolFirstTime, false)) return Inject<SignalBus>().Fire<SaveDataSignal>();
  if (_updateImageCoroutine) return;
  const float timeout = _gameConfig->GetRemoteConfigValue(RemoteConfigs::runtime_save_progress_timeout, 0.0f);
  _updateImageCoroutine = StartRoutine(RealtimeSaveData(timeout * static_cast<int>(_picture.ImageDifficulty())));
}

void ProgressSaver::SaveSoon() {
  _updateImageCoroutine.Stop();
  _updateImageCoroutine = StartRoutine(RealtimeSaveData(0));
}

void ProgressSaver::SaveFirstScreenshot() {
  if (!HasProgressScreenshot(_picture.Model())) _screenshot = StartRoutine(SaveProgressScreenshotImage(_picture));
}

void ProgressSaver::Awake() { Inject<SignalBus>().Subscribe<SaveDataSignal>(this, &ProgressSaver::SaveAssetImageData); }

void ProgressSaver::OnDisable() { _picture.Progress().Write(); }

// Restarting the clock on return keeps the time away out of the colouring time.
void ProgressSaver::OnApplicationPause(bool paused) {
  PictureProgress& progress = _picture.Progress();
  if (!paused) return progress.RestartClock();
  if (!progress.IsProgressAfterSave()) return;
  progress.Write();
  if (_gameConfig->GetRemoteConfigValue(RemoteConfigs::save_progress_in_pause, 0) > 0 && IsAtRest()) SaveImageData();
}

void ProgressSaver::SaveAssetImageData(const SaveDataSignal& signal) {
  // A later callback replaces an earlier one, while a request without a callback leaves it in
  // place. Requests made during a running save join it.
  if (signal.Callback) _saveDataCallback = signal.Callback;
  if (!_coWaitEndActionAndSave) _coWaitEndActionAndSave = StartRoutine(CoWaitEndActionAndSave());
}

Routine ProgressSaver::CoWaitEndActionAndSave() {
  // Whoever waits for the save is about to leave, so fills made during a screenshot need another.
  do {
    co_await WaitUntil([this] { return IsAtRest(); });
    _picture.Progress().Write();
    SaveImageData();
    co_await _screenshot;
  } while (_saveDataCallback && _currentColoredCount > 0);
  // The handle and the callback are cleared before the call, so a callback that asks for another
  // save starts a new routine.
  _coWaitEndActionAndSave = {};
  if (const Action<> callback = std::exchange(_saveDataCallback, {})) callback();
}

Routine ProgressSaver::RealtimeSaveData(float timeout) {
  if (timeout > 0) {
    co_await Seconds(timeout);
    const int uses = kUsesPerAutosave * static_cast<int>(_picture.ImageDifficulty());
    co_await WaitUntil([this, uses] { return _currentColoredCount >= uses; });
  }
  co_await WaitUntil([this] { return IsAtRest(); });
  _picture.Progress().WriteInBackground();
  co_await NextFrame();
  // A reveal may have begun during the frame just waited for. The count then stays, and the
  // screenshot remains due.
  if (IsAtRest()) SaveImageData();
}

bool ProgressSaver::IsAtRest() const {
  return !_picture.Fills().IsRevealing() && !_picture.Replay().IsActive() && !IsMakingScreenshot();
}

void ProgressSaver::SaveImageData() {
  if (std::exchange(_currentColoredCount, 0) > 0) _screenshot = StartRoutine(SaveProgressScreenshotImage(_picture));
}

}  // namespace Kavento::Faceton
