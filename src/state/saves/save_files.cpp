#include "state/saves/save_files.h"

#include <atomic>
#include <set>

#include "engine/core/injected.h"
#include "engine/scene/runtime.h"
#include "engine/storage/folders.h"
#include "engine/storage/format_error.h"
#include "shell/config/game_config.h"
#include "shell/debug/debug_manager.h"
#include "shell/feedback/native_popup_manager.h"
#include "state/files/storage_manager.h"
#include "state/outside_name.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton {
namespace {

/// A file that is shorter counts as missing.
constexpr size_t kSmallestFile = 2;

/// A write that has been asked for and has not yet succeeded.
struct Pending {
  Path File;
  Bytes Content;
  bool RenewsBackup = true;
  /// The save that asked for it: the higher, the newer.
  std::uint64_t Save = 0;
  /// Why it failed last; the same reason is logged once.
  std::string Failure;
};

/// A write of the save under way; its content is made where it is written.
struct Job {
  std::optional<Path> File;
  std::function<Bytes()> MakeContent;
  bool RenewsBackup = true;
  std::uint64_t Save = 0;
};

std::optional<WorkerTask<std::vector<Pending>>> backgroundSave;

/// Main thread only, as are the rest. At most one for each file, with the newest content that it was to have.
std::vector<Pending> pendingWrites;
std::uint64_t lastSave = 0;

/// Files whose own copy did not load where their backup did.
std::set<Path> unsoundFiles;

[[maybe_unused]] const bool kNothingPendingInEachGame = (Runtime::AddFreshStart([] {
                                                           backgroundSave.reset();
                                                           pendingWrites.clear();
                                                           lastSave = 0;
                                                         }),
                                                         true);

/// Whether the write of `path` that is about to start may take the present file for the backup.
bool RenewsBackup(const Path& path) { return unsoundFiles.erase(path) == 0; }

/// What failed in a save on a worker is pending from the moment that the save is over.
void AwaitBackgroundSave() {
  if (auto save = std::exchange(backgroundSave, {})) std::ranges::move(save->Take(), back_inserter(pendingWrites));
}

std::optional<Pending> TakePending(const Path& path) {
  const auto found = std::ranges::find(pendingWrites, path, &Pending::File);
  if (found == pendingWrites.end()) return std::nullopt;
  Pending pending = std::move(*found);
  pendingWrites.erase(found);
  return pending;
}

std::optional<Path> RelativePath(const SaveFile& file) {
  return CheckedPath(Path(Inject<GameConfig>().GetGameConfigValue(file.Folder)) / file.Subfolder, file.Name);
}

/// The data folder, and then the one that it was at the last save of the user data.
std::vector<Path> DataFolders() {
  std::vector<Path> folders{Inject<Folders>().Data};
  const Path older = UserPrefsManager::GetString(GameEnums::UserPrefsKeys::last_assets_folder);
  if (!older.empty() && older != folders.front()) folders.push_back(older);
  return folders;
}

/// Whether the player has been told that the game cannot save. Once is enough: the game keeps what it holds and tries
/// again at every save, which may well succeed later.
std::atomic<bool> isFailureTold = false;
[[maybe_unused]] const bool kToldAgainInEachGame = (Runtime::AddFreshStart([] { isFailureTold = false; }), true);

void TellFailure() {
  if (isFailureTold.exchange(true)) return;
  MainThread::Post([] {
    if (const NativePopupManager* const popups = Injected<NativePopupManager>()) {
      popups->ShowPopup("error_message_title", "error_message_cantsave", true);
    }
  });
}

/// Answers why it failed, if it did. That is logged unless it is why the write failed before.
std::optional<std::string> Write(const Path& path, ByteView content, bool renewsBackup,
                                 std::string_view failedBefore = {}) {
  try {
    renewsBackup ? Files::WriteWithBackup(path, content) : Files::Write(path, content);
    return std::nullopt;
  } catch (const FileError& error) {
    if (error.what() != failedBefore) DebugManager::LogException(error);
    TellFailure();
    return error.what();
  }
}

/// The writes of one save, which stop at the first that fails, and then, if none did, the pending ones, newest save
/// first and in the order of each. Answers what was not written, with its content.
std::vector<Pending> WriteAll(std::vector<Job> jobs, std::vector<Pending> retries) {
  std::vector<Pending> failed;
  for (Job& job : jobs) {
    if (!job.File) continue;
    Bytes content = job.MakeContent();
    std::optional<std::string> failure;
    if (failed.empty()) {
      failure = Write(*job.File, content, job.RenewsBackup);
      if (!failure) continue;
    }
    failed.push_back({*job.File, std::move(content), job.RenewsBackup, job.Save, failure.value_or("")});
  }
  if (!failed.empty()) {
    std::ranges::move(retries, back_inserter(failed));
    return failed;
  }
  std::ranges::stable_sort(retries, std::greater{}, &Pending::Save);
  for (Pending& retry : retries) {
    std::optional<std::string> failure = Write(retry.File, retry.Content, retry.RenewsBackup, retry.Failure);
    if (!failure) continue;
    retry.Failure = std::move(*failure);
    failed.push_back(std::move(retry));
  }
  return failed;
}

/// A save's writes, which take the place of the pending writes of their files, and the pending writes of the others.
std::pair<std::vector<Job>, std::vector<Pending>> PrepareSave(std::vector<SaveDraft> drafts) {
  AwaitBackgroundSave();
  ++lastSave;
  std::vector<Job> jobs;
  jobs.reserve(drafts.size());
  for (SaveDraft& draft : drafts) {
    Job& job = jobs.emplace_back(Job{
        .File = SaveFiles::GetLocalPath(draft.File), .MakeContent = std::move(draft.MakeContent), .Save = lastSave});
    if (!job.File) continue;
    const std::optional<Pending> replaced = TakePending(*job.File);
    job.RenewsBackup = replaced ? replaced->RenewsBackup : RenewsBackup(*job.File);
  }
  return {std::move(jobs), std::exchange(pendingWrites, {})};
}

/// A copy too short to hold a record is damaged, which is logged; a missing one is not.
bool HoldsRecord(const Path& copy) {
  if (!Files::Exists(copy)) return false;
  const uint64_t size = Files::Size(copy);
  if (size >= kSmallestFile) return true;
  StorageManager::ReportDamaged(copy.native(), FormatError(size == 0 ? "it is empty" : "it holds a single byte"));
  return false;
}

bool IsPending(const Path& path) {
  return std::ranges::find(pendingWrites, path, &Pending::File) != pendingWrites.end();
}

}  // namespace

std::optional<Path> SaveFiles::GetLocalPath(const SaveFile& file) {
  const auto relative = RelativePath(file);
  return relative ? std::optional(Inject<Folders>().Data / *relative) : std::nullopt;
}

bool SaveFiles::Save(std::vector<SaveDraft> drafts) {
  auto [jobs, retries] = PrepareSave(std::move(drafts));
  std::vector<std::optional<Path>> files;
  for (const Job& job : jobs) files.push_back(job.File);
  pendingWrites = WriteAll(std::move(jobs), std::move(retries));
  return std::ranges::all_of(files, [](const std::optional<Path>& file) { return file && !IsPending(*file); });
}

bool SaveFiles::WriteFile(const SaveFile& file, ByteView content) {
  return Save({{file, [content] { return Bytes(content.begin(), content.end()); }}});
}

void SaveFiles::SaveText(const SaveFile& file, std::string text, bool async) {
  if (text.size() < kSmallestFile) return;
  std::vector<SaveDraft> drafts{{file, [content = Bytes(text.begin(), text.end())] { return content; }}};
  async ? SaveInBackground(std::move(drafts)) : static_cast<void>(Save(std::move(drafts)));
}

void SaveFiles::SaveInBackground(std::vector<SaveDraft> drafts) {
  auto [jobs, retries] = PrepareSave(std::move(drafts));
  if (jobs.empty() && retries.empty()) return;
  backgroundSave = RunOnWorker([jobs = std::move(jobs), retries = std::move(retries)]() mutable {
    return WriteAll(std::move(jobs), std::move(retries));
  });
}

void SaveFiles::Delete(const SaveFile& file) {
  AwaitBackgroundSave();
  try {
    if (const auto path = GetLocalPath(file)) {
      TakePending(*path);
      unsoundFiles.erase(*path);
      Files::Delete(*path);
    }
  } catch (const FileError& error) {
    DebugManager::LogException(error);
  }
}

std::vector<SaveFiles::Copy> SaveFiles::SavedCopies(const SaveFile& file) {
  AwaitBackgroundSave();
  const auto relative = RelativePath(file);
  if (!relative) return {};

  std::vector<Copy> copies;
  for (const Path& folder : DataFolders()) {
    copies.push_back({folder / *relative, SaveSource::Saved});
    copies.push_back({Files::BackupOf(folder / *relative), SaveSource::Backup});
  }
  std::erase_if(copies, [](const Copy& copy) { return !HoldsRecord(copy.File); });
  return copies;
}

std::optional<Path> SaveFiles::ShippedDefault(const SaveFile& file) {
  auto relative = RelativePath(file);
  if (!relative) return std::nullopt;
  *relative += ".json";
  if (!_streamingConfig) _streamingConfig = StreamingConfig::Load();
  return _streamingConfig->IsFileExits(*relative) ? std::optional(Inject<Folders>().Assets / *relative) : std::nullopt;
}

void SaveFiles::NoteLoaded(const SaveFile& file, const Copy& copy) {
  const auto path = GetLocalPath(file);
  if (!path) return;
  unsoundFiles.erase(*path);
  if (copy.Source != SaveSource::Backup) return;
  DebugManager::LogException(
      std::runtime_error("Lost primary save file: " + (Path(file.Subfolder) / file.Name).native()));
  if (copy.File == Files::BackupOf(*path)) unsoundFiles.insert(*path);
}

std::optional<Bytes> SaveFiles::PendingContent(const SaveFile& file) {
  AwaitBackgroundSave();
  const auto path = GetLocalPath(file);
  if (!path) return std::nullopt;
  const auto found = std::ranges::find(pendingWrites, *path, &Pending::File);
  return found == pendingWrites.end() ? std::nullopt : std::optional(found->Content);
}

void SaveFiles::ReportUnparsed(const std::exception& error) { DebugManager::LogException(error); }

void SaveFiles::ReportUnreadable(const Path& path, const std::exception& error) {
  DebugManager::LogExceptionFormat(error, "{0}\r\n{1}", path.native(), error.what());
}

}  // namespace Kavento::Faceton
