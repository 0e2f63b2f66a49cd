#include "state/saves/save_files.h"

#include "engine/core/injected.h"
#include "engine/storage/folders.h"
#include "shell/config/game_config.h"
#include "shell/debug/debug_manager.h"
#include "state/outside_name.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton {
namespace {

/// A file that is shorter counts as missing.
constexpr size_t kSmallestFile = 2;

std::optional<WorkerTask<void>> backgroundSave;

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

template <class Content>
bool Write(const Path& path, const Content& content) {
  try {
    Files::WriteWithBackup(path, content);
    return true;
  } catch (const FileError& error) {
    DebugManager::LogException(error);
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
  return path && Write(*path, content);
}

void SaveFiles::SaveText(const SaveFile& file, std::string text, bool async) {
  const auto path = GetLocalPath(file);
  if (!path || text.size() < kSmallestFile) return;
  if (async) {
    Workers::Enqueue([path = *path, text = std::move(text)] { Write(path, text); });
  } else {
    Write(*path, text);
  }
}

void SaveFiles::SaveInBackground(std::vector<SaveDraft> drafts) {
  AwaitBackgroundSave();
  std::vector<std::pair<std::optional<Path>, std::function<Bytes()>>> writes;
  writes.reserve(drafts.size());
  for (SaveDraft& draft : drafts) writes.emplace_back(GetLocalPath(draft.File), std::move(draft.MakeContent));
  backgroundSave = RunOnWorker([writes = std::move(writes)] {
    for (const auto& [path, makeContent] : writes) {
      if (!path || !Write(*path, makeContent())) return;
    }
  });
}

void SaveFiles::Delete(const SaveFile& file) {
  AwaitBackgroundSave();
  try {
    if (const auto path = GetLocalPath(file)) Files::Delete(*path);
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

void SaveFiles::ReportLostPrimary(const SaveFile& file) {
  DebugManager::LogException(
      std::runtime_error("Lost primary save file: " + (Path(file.Subfolder) / file.Name).native()));
}

void SaveFiles::ReportUnreadable(const Path& path, const std::exception& error) {
  DebugManager::LogExceptionFormat(error, "{0}\r\n{1}", path.native(), error.what());
}

}  // namespace Kavento::Faceton
