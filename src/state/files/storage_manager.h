#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/core/service.h"
#include "state/game_enums.h"

namespace Kavento {
class FileError;
}

namespace Kavento::Faceton {

class AppLifecycleManager;
class CoroutineManager;
class GameConfig;

/// Names a content file. The name may come from outside: one that is not a plain file name fails, and is logged.
struct ContentFile {
  /// Relative, and the same among the shipped assets and in the cache. The servers have no folders.
  std::filesystem::path Folder;
  std::string Name;
  /// Whether the shipped and the served copy are in LZF. The cached one never is.
  bool Compressed = false;
};

/// Finds a content file among the shipped assets, in the cache or on the content servers, in that order, and caches
/// what it downloads. A scene's container owns it. Every request is answered once, unless the scene ends first.
class StorageManager : public Service, public IInitializable {
 public:
  using Priority = GameEnums::FileDownloadPriority;

  void Initialize() override;

  /// The callback gets no bytes after a failure.
  void GetFile(Priority priority, ContentFile file, Action<Bytes> callback);
  /// The callback gets null after a failure.
  void GetAudioFile(Priority priority, ContentFile file, Action<AudioClipRef> callback);
  /// Downloads the file unless it is on the device.
  void CacheFile(Priority priority, ContentFile file);

  /// Whether the file is there without a download.
  bool CheckAssetFileIsExistOnLocalStorage(const ContentFile& file) const;
  /// Where the file is or would be cached.
  static std::optional<std::filesystem::path> GetLocalPath(const ContentFile& file);
  static bool IsCached(const ContentFile& file);
  /// False when the file is still there; the failure is logged (see ReportFailure).
  static bool DeleteCached(const ContentFile& file);
  /// Logs, and reports, that what `file` names cannot be used, and why.
  static void ReportDamaged(std::string_view file, const std::exception& reason);
  /// Logs, and reports, that `file` could not be changed, unless it failed for that reason the last time: a disk that
  /// stays full is told once for each file. Safe on any thread.
  static void ReportFailure(const std::filesystem::path& file, const std::exception& reason);
  /// The same for the file that the error names.
  static void ReportFailure(const FileError& error);
  /// `file` was changed: its next failure is logged.
  static void ForgetFailure(const std::filesystem::path& file);

 private:
  struct DownloadFileInfo {
    ContentFile File;
    int Timeout = 0;
    Action<Bytes> Callback;
  };

  bool IsShipped(const ContentFile& file) const;
  int TimeoutOf(Priority priority, int fallback) const;

  Routine CoGetFile(Priority priority, DownloadFileInfo request);
  void LoadFileFromStorage(Priority priority, DownloadFileInfo download);
  void LoadNextFile();
  Routine LoadFileFromStorageCoroutine(DownloadFileInfo download);
  Routine CoDownload(std::string url, ContentFile file, int timeout, Bytes& bytes);
  void DropDownloads();

  Injected<GameConfig> _gameConfig;
  Injected<AppLifecycleManager> _appLifecycleManager;
  Injected<CoroutineManager> _coroutineManager;

  /// Stacks, none of them empty: within a priority the latest request is the one that the player is looking at.
  std::map<Priority, std::vector<DownloadFileInfo>> _downloadQueue;
  int _currentDownloadFiles = 0;
};

}  // namespace Kavento::Faceton
