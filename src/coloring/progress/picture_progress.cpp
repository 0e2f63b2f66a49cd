/*
 * Keeps the progress record of the open picture and passes it on to the runtime config, both as a
 * shared entry in memory and as a save. Colouring adds polygons to the mask and calls Touch, which
 * marks the record as unsaved and, the first time, does the bookkeeping of starting work. The
 * write methods skip the progress save unless that mark is set, and book the time spent just
 * before they save.
 */
#include "coloring/progress/picture_progress.h"

#include "coloring/picture/asset_image.h"
#include "coloring/picture/picture_analytics.h"
#include "engagement/events/game_events_manager.h"
#include "engine/core/clock.h"
#include "engine/core/signal_bus.h"
#include "engine/storage/key_value_store.h"
#include "shell/signals/viewer_signals.h"
#include "state/catalogue/image_library.h"
#include "state/catalogue/work_history_images.h"
#include "state/runtime_game_config.h"

namespace Kavento::Faceton {
namespace {

/// Where My Works was scrolled to; a picture that is worked on moves to its top.
constexpr char kWorksScrollKey[] = "SaveWorkedScrollPos";

}  // namespace

// Entries for polygons that the picture doesn't have are dropped. With 100 polygons, index 99
// stays while -1 and 100 go; otherwise they would distort the mask's size, which IsFinishedRecord
// compares with the polygon count.
void PictureProgress::Restore(const ProgressRecord& record) {
  _imageProgress = record;
  _imageProgress.Mask.clear();
  for (const auto& entry : record.Mask) {
    if (entry.first >= 0 && entry.first < _picture.PolygonCount()) _imageProgress.Mask.insert(entry);
  }
}

// Any one sign is enough: full progress, a mask entry for every polygon, or a place among the
// completed pictures.
bool PictureProgress::IsFinishedRecord() const {
  return _imageProgress.Progress == 1 || std::ssize(_imageProgress.Mask) == _picture.PolygonCount() ||
         _runtimeGameConfig->IsImageInCompleted(_picture.Key());
}

// Polygons missing from the mask are added at the point (0, 0), and those present keep theirs.
// Only a saved record that isn't yet listed as completed goes on to be registered, with the event
// manager if it is an event picture; an unsaved one just gets a fresh timestamp.
void PictureProgress::RestoreAsFinished(bool wasSaved) {
  for (const LayerImageItem& item : _picture.GetImageElements()) AddToMask(item, {0, 0});
  if (!wasSaved) _imageProgress.Timestamp = DateTime::UtcNow().Ticks();
  _imageProgress.Completed = true;
  Publish();
  if (!wasSaved || _runtimeGameConfig->IsImageInCompleted(_picture.Key())) return;
  if (_picture.IsGameEventPicture()) {
    GameEventsManager::Instance->FinishImage(_picture.Key());
  } else {
    _runtimeGameConfig->CompleteImage(_picture.Key(), DateTime::UtcNow());
  }
  _runtimeGameConfig->SaveUserData();
}

// Returns false if the polygon was already in the mask, in which case its first point stays.
bool PictureProgress::AddToMask(const LayerImageItem& item, Vec2 point) {
  return _imageProgress.Mask.insert({item.Index(), {point.x, point.y, 0}}).second;
}

// StartWork runs only on the first call. Publishing comes last, so the shared entry holds this
// record whatever StartWork has removed.
void PictureProgress::Touch() {
  _imageProgress.Timestamp = DateTime::UtcNow().Ticks();
  _isUseSymbolAfterSaveProgress = true;
  if (!std::exchange(_isWorkStarted, true)) StartWork();
  Publish();
}

// This alone doesn't mark the record as unsaved; Touch and SetCompleted do.
void PictureProgress::SetProgress(float progress) {
  _imageProgress.Progress = progress;
  Publish();
}

void PictureProgress::SetCompleted() {
  _imageProgress.Completed = true;
  _isUseSymbolAfterSaveProgress = true;
  Publish();
}

void PictureProgress::RestartClock() { _timeSession = Time::Now(); }

// Restarting the clock keeps time from being counted twice. Booking 10 and then 25 seconds after
// the start adds 10 and then 15.
void PictureProgress::BookTime() {
  _imageProgress.Time += static_cast<float>(Time::Now() - _timeSession);
  RestartClock();
}

void PictureProgress::Write() {
  if (!_isUseSymbolAfterSaveProgress) return;
  BookTime();
  // The mark is cleared only if the save reports success, so after a failure the next write tries
  // again.
  _isUseSymbolAfterSaveProgress = !_runtimeGameConfig->SaveProgressImage(_picture.Key(), _imageProgress);
}

void PictureProgress::WriteWithBoosters() {
  // Boosters are saved even when the picture has nothing new.
  if (!_isUseSymbolAfterSaveProgress) return _runtimeGameConfig->SaveMagicItems();
  BookTime();
  _isUseSymbolAfterSaveProgress = !_runtimeGameConfig->SaveProgressImageAndBoosters(_picture.Key(), _imageProgress);
}

// The mark stays set, as no result is awaited here, so a later Write saves the record again.
void PictureProgress::WriteInBackground() {
  if (!_isUseSymbolAfterSaveProgress) return;
  BookTime();
  _runtimeGameConfig->SaveProgressImageInBackground(_picture.Key(), _imageProgress);
}

void PictureProgress::Awake() {
  RestartClock();
  Inject<SignalBus>().Subscribe<LongTapTimeAndCountSignal>(this, &PictureProgress::AddLongTapTimeAndCount);
}

void PictureProgress::AddLongTapTimeAndCount(const LongTapTimeAndCountSignal& signal) {
  _imageProgress.LongTapTime += signal.Time;
  _imageProgress.LongTapPolygonCount += signal.Count;
}

void PictureProgress::StartWork() {
  Inject<KeyValueStore>().DeleteKey(kWorksScrollKey);
  PictureAnalytics::LogFirstPolygon();
  const bool wasCompleted = _runtimeGameConfig->IsImageInCompleted(_picture.Key());
  Publish();
  if (_restartImage && wasCompleted) UndoCompletion();
  _runtimeGameConfig->WorkHistoryImages().WorkOnKey(_picture.Key());
  // Clearing the flag as it is read makes the picture lower the count of new ones only once.
  if (std::exchange(_picture.Model().IsNew, false)) --RuntimeGameConfig::NewImagesCount;
}

// Takes the picture off the completed list and deletes its stored progress, so that a restarted
// picture counts as unfinished again.
void PictureProgress::UndoCompletion() {
  _runtimeGameConfig->CompletedImages().erase(_picture.Key());
  _runtimeGameConfig->ImageLibrary().DeleteProgressImage(_picture.Key());
  if (_picture.IsGameEventPicture()) GameEventsManager::Instance->RestartImage(_picture.Key());
  _runtimeGameConfig->SaveUserData();
}

// Shares a copy, so later changes to the record stay unseen by others until the next Publish.
void PictureProgress::Publish() {
  _runtimeGameConfig->ProgressImagesGlobal().Images[_picture.Key()] = std::make_shared<ProgressEntry>(_imageProgress);
}

}  // namespace Kavento::Faceton
