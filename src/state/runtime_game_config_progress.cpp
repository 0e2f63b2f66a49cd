/*
 * Keeps one progress file per picture in step with the index that sums them up. A save updates the
 * index in memory, then lands the picture's file, the changed user data and the index, in that
 * order, as one batch. At the start the index is checked against the files: entries are read again
 * from files at least as new as it, or from all of them when it has too few entries. Both sides
 * rely on an entry being replaced, not altered, when a picture is saved.
 */
#include "shell/config/game_config.h"
#include "shell/lifecycle/coroutine_manager.h"
#include "state/catalogue/work_history_images.h"
#include "state/routine_group.h"
#include "state/runtime_game_config.h"
#include "state/saves/save_files.h"
#include "toolkit/helpers/advanced_methods.h"

namespace Kavento::Faceton {
namespace {

constexpr std::string_view kEnding = ".save";

// Both forms of a name lead to one key: "a.save" and "a" give "a". ProgressFile builds on this, so
// the ending is never doubled.
std::string KeyOf(const std::string& name) {
  return name.ends_with(kEnding) ? name.substr(0, name.size() - kEnding.size()) : name;
}

SaveFile ProgressFile(const std::string& name) {
  return {KeyOf(name).append(kEnding), GameEnums::GameConfigs::saves_path};
}

// The name and the callback are taken by value, as the routine outlives the call that starts it.
Routine CoLoadProgress(SaveFiles& saves, std::string name, Action<std::shared_ptr<ProgressRecord>> callback) {
  Loaded<ProgressRecord> loaded;
  co_await saves.LoadAsync(ProgressFile(name), loaded);
  AdvancedMethods::SafeInvoke(callback, loaded.Value);
}

/// A picture's file is written before the index, so a game that was ended between the two has left its entry behind.
std::vector<std::string> KeysSavedAfterIndex(const std::vector<Path>& files) {
  std::error_code ignored;
  const auto indexTime = last_write_time(SaveFiles::GetLocalPath(ProgressImagesModel::kFileName).value(), ignored);
  std::vector<std::string> keys;
  for (const Path& file : files) {
    // An equal time counts as later, since a file system may give both files the same stamp. When
    // the index has no readable time, its time is the earliest there is, so every file is read
    // again.
    if (last_write_time(file, ignored) >= indexTime) keys.push_back(KeyOf(file.filename()));
  }
  return keys;
}

/// The real times are lost, so they are spread over the last hours to keep an order. They are UTC, as the
/// cloud merge weighs them against deletions.
void RestoreCompletions(const ProgressImagesGlobalModel& index, DateMap& completed) {
  DateTime time = DateTime::UtcNow();
  for (const auto& [key, entry] : index.Images) {
    if (!entry->Completed || completed.contains(key)) continue;
    // With two completions missing at 12:00, the first gets 11:00 and the second 10:00. Entries
    // that have a time do not use up an hour.
    time = time.AddHours(-1);
    completed[key] = time;
  }
}

}  // namespace

void RuntimeGameConfig::LoadProgressImage(const std::string& name, Action<std::shared_ptr<ProgressRecord>> callback) {
  _globalCoroutineManager->StartRoutine(CoLoadProgress(*_saves, name, std::move(callback)));
}

// False for a name that gives no path, or when the batch did not land. In the latter case the
// entry in memory is already the new one.
bool RuntimeGameConfig::SaveProgressImage(const std::string& name, const ProgressRecord& record) {
  std::optional<std::vector<SaveDraft>> drafts = ProgressDrafts(name, record);
  return drafts && Land(std::move(*drafts));
}

bool RuntimeGameConfig::SaveProgressImageAndBoosters(const std::string& name, const ProgressRecord& record) {
  std::optional<std::vector<SaveDraft>> drafts = ProgressDrafts(name, record);
  if (!drafts) return false;
  drafts->push_back(MagicItemsDraft());
  return Land(std::move(*drafts));
}

void RuntimeGameConfig::SaveProgressImageInBackground(const std::string& name, const ProgressRecord& record) {
  if (std::optional<std::vector<SaveDraft>> drafts = ProgressDrafts(name, record)) {
    LandInBackground(std::move(*drafts));
  }
}

std::optional<std::vector<SaveDraft>> RuntimeGameConfig::ProgressDrafts(const std::string& name,
                                                                        const ProgressRecord& record) {
  const SaveFile file = ProgressFile(name);
  // Checked before anything changes, so that a refused name leaves the index alone.
  if (!SaveFiles::GetLocalPath(file)) return std::nullopt;
  // A new object each time: CoRestoreProgressEntry compares pointers to see that a save came while
  // it was reading.
  ProgressImagesGlobal().Images[KeyOf(name)] = std::make_shared<ProgressEntry>(record);
  _progressImages.Set(ProgressImages());

  // The picture's file is written before the index, and what its fills earned lands with them.
  std::vector<SaveDraft> drafts{{file, [record] { return ToNrbf(record); }}};
  if (std::optional<SaveDraft> userData = TakeChangedUserData()) drafts.push_back(std::move(*userData));
  drafts.push_back(ProgressImagesDraft());
  return drafts;
}

SaveDraft RuntimeGameConfig::ProgressImagesDraft() {
  _progressImages.Set(ProgressImages());
  // A copy of the index would share its entries with the game, so its bytes are made here.
  return {ProgressImagesModel::kFileName, [index = ToNrbf(*ProgressImages())] { return index; }};
}

void RuntimeGameConfig::DeleteProgressImage(const std::string& imageId) { SaveFiles::Delete(ProgressFile(imageId)); }

void RuntimeGameConfig::SaveProgressImageDeletion(const std::string& imageId) {
  Land({SaveDraft::Deletion(ProgressFile(imageId)), UserDataDraft(), ProgressImagesDraft()});
}

RoutineHandle RuntimeGameConfig::CheckProgressImagesSaves() {
  return _globalCoroutineManager->StartRoutine(CoCheckProgressImagesSaves());
}

Routine RuntimeGameConfig::CoCheckProgressImagesSaves() {
  const std::vector<Path> files = Files::List(_gameConfig->GetSavesPath(), kEnding);
  if (files.empty()) co_return;
  // With 10 entries for 9 files the index is trusted but for the latest files. With 8 entries for
  // 9 files at least one is missing, so all files are read.
  if (ProgressImagesGlobal().Images.size() >= files.size()) {
    RestoreCompletions(ProgressImagesGlobal(), CompletedImages());
    for (const std::string& key : KeysSavedAfterIndex(files)) co_await CoRestoreProgressEntry(key);
    co_return;
  }

  // Entries stay until their files are read, so that no started picture looks untouched meanwhile.
  const RecordMap<ProgressEntry> previous = std::exchange(ProgressImagesGlobal().Images, {});
  RoutineGroup loads;
  for (const Path& file : files) {
    const std::string key = KeyOf(file.filename());
    // Put back before the routine starts, as that takes the entry it finds as its starting point.
    // Entries without a file are not put back and so drop out.
    if (auto entry = FindRecord(previous, key)) ProgressImagesGlobal().Images[key] = std::move(entry);
    loads.Start(CoRestoreProgressEntry(key));
  }
  co_await loads.AllEnded();
  _workHistoryImages->UpdateKeys();
}

Routine RuntimeGameConfig::CoRestoreProgressEntry(std::string key) {
  const auto entryBefore = FindRecord(ProgressImagesGlobal().Images, key);
  Loaded<ProgressRecord> loaded;
  co_await _saves->LoadAsync(ProgressFile(key), loaded);

  // Looked up after the wait, as the index record may have been replaced during it.
  auto& index = ProgressImagesGlobal().Images;
  // A save during the read has put in a newer entry than the file's content read here, and that
  // one stays.
  const bool changedMeanwhile = FindRecord(index, key) != entryBefore;
  if (changedMeanwhile) co_return;
  if (!loaded.Value) {
    // Without a readable file the picture no longer counts as started.
    index.erase(key);
    co_return;
  }
  index[key] = std::make_shared<ProgressEntry>(*loaded.Value);
  // A completion time that is already known is kept.
  if (loaded.Value->Completed) CompletedImages().try_emplace(key, DateTime::UtcNow());
}

}  // namespace Kavento::Faceton
