#include "state/saves/save_files.h"

#include <atomic>
#include <set>

#include "engine/core/injected.h"
#include "engine/scene/runtime.h"
#include "engine/storage/folders.h"
#include "shell/config/game_config.h"
#include "shell/debug/debug_manager.h"
#include "shell/feedback/native_popup_manager.h"
#include "state/outside_name.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton {
namespace {

/// A file that is shorter counts as missing.
constexpr size_t kSmallestFile = 2;

std::optional<WorkerTask<void>> backgroundSave;

/// Files whose own copy did not load where their backup did. Main thread only.
std::set<Path> unsoundFiles;

/// Whether the write of `path` that is about to start may take the present file for the backup.
bool RenewsBackup(const Path& path) { return unsoundFiles.erase(path) == 0; }

void AwaitBackgroundSave() {
  if (auto save = std::exchange(backgroundSave, {})) save->Take();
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

template <class Content>
bool Write(const Path& path, const Content& content, bool renewsBackup) {
  try {
    renewsBackup ? Files::WriteWithBackup(path, content) : Files::Write(path, content);
    return true;
  } catch (const FileError& error) {
    DebugManager::LogException(error);
    TellFailure();
    return false;
  }
}

}  // namespace

std::optional<Path> SaveFiles::GetLocalPath(const SaveFile& file) {
  const auto relative = RelativePath(file);
  return relative ? std::optional(Inject<Folders>().Data / *relative) : std::nullopt;
}

bool SaveFiles::WriteFile(const SaveFile& file, ByteView content) {
  AwaitBackgroundSave();
  const auto path = GetLocalPath(file);
  return path && Write(*path, content, RenewsBackup(*path));
}

void SaveFiles::SaveText(const SaveFile& file, std::string text, bool async) {
  const auto path = GetLocalPath(file);
  if (!path || text.size() < kSmallestFile) return;
  const bool renewsBackup = RenewsBackup(*path);
  if (async) {
    Workers::Enqueue([path = *path, text = std::move(text), renewsBackup] { Write(path, text, renewsBackup); });
  } else {
    Write(*path, text, renewsBackup);
  }
}

void SaveFiles::SaveInBackground(std::vector<SaveDraft> drafts) {
  AwaitBackgroundSave();
  struct Draft {
    std::optional<Path> Path;
    std::function<Bytes()> MakeContent;
    bool RenewsBackup = true;
  };
  std::vector<Draft> writes;
  writes.reserve(drafts.size());
  for (SaveDraft& draft : drafts) {
    const auto path = GetLocalPath(draft.File);
    writes.push_back({path, std::move(draft.MakeContent), !path || RenewsBackup(*path)});
  }
  backgroundSave = RunOnWorker([writes = std::move(writes)] {
    for (const Draft& draft : writes) {
      if (!draft.Path || !Write(*draft.Path, draft.MakeContent(), draft.RenewsBackup)) return;
    }
  });
}

void SaveFiles::Delete(const SaveFile& file) {
  AwaitBackgroundSave();
  try {
    if (const auto path = GetLocalPath(file)) {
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
  std::erase_if(copies, [](const Copy& copy) { return Files::Size(copy.File) < kSmallestFile; });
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

void SaveFiles::ReportUnreadable(const Path& path, const std::exception& error) {
  DebugManager::LogExceptionFormat(error, "{0}\r\n{1}", path.native(), error.what());
}

}  // namespace Kavento::Faceton
