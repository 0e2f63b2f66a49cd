/*
 * Answers requests for content files, from the disk where it can and from the servers otherwise.
 * GetFile and GetAudioFile try the local copies and pass a miss to LoadFileFromStorage, which
 * queues it by priority. LoadNextFile starts a download when a slot is free, and every download
 * that ends calls it again, so the queue empties itself. A download is unpacked and cached on a
 * worker before its callback runs. The record of past failures is shared between threads and has
 * its own mutex.
 */
#include "state/files/storage_manager.h"

#include <mutex>

#include "engine/audio/audio_output.h"
#include "engine/core/log.h"
#include "engine/core/workers.h"
#include "engine/net/url.h"
#include "engine/scene/runtime.h"
#include "engine/storage/folders.h"
#include "engine/storage/format_error.h"
#include "services/codecs/clzf_plugin.h"
#include "shell/config/game_config.h"
#include "shell/debug/debug_manager.h"
#include "shell/lifecycle/app_lifecycle_manager.h"
#include "shell/lifecycle/coroutine_manager.h"
#include "shell/network/network_manager.h"
#include "state/outside_name.h"
#include "state/sync/content_servers.h"
#include "toolkit/helpers/advanced_methods.h"

namespace Kavento::Faceton {
namespace {

using AdvancedMethods::SafeInvoke;

// Stands in for GetFile when the config has no timeout for the priority; the shorter one below
// does so for GetAudioFile and CacheFile.
constexpr int kFileTimeout = 60;
constexpr int kBackgroundTimeout = 20;

/// Why each file failed to change the last time, for as long as it keeps failing.
std::mutex failuresMutex;
// A path without an entry has not failed since it was last changed, or since the game began.
std::map<Path, std::string> lastFailures;
[[maybe_unused]] const bool kFailuresForgottenInEachGame = (Runtime::AddFreshStart([] {
                                                              const std::scoped_lock lock(failuresMutex);
                                                              lastFailures.clear();
                                                            }),
                                                            true);

/// The player's screenshots are never shipped, and never downloaded.
bool IsPlayers(const ContentFile& file) { return file.Folder.native().find("User") != std::string::npos; }

// Nothing for a player's file, so IsShipped is false for it and GetFile goes straight to the
// cache.
std::optional<Path> ShippedPath(const ContentFile& file) {
  return IsPlayers(file) ? std::nullopt : PathInFolder(Inject<Folders>().Assets / file.Folder, file.Name);
}

/// Throws FormatError for a file that holds nothing, or nothing that unpacks.
Bytes Unpacked(Bytes bytes, bool compressed) {
  if (bytes.empty()) throw FormatError("it is empty");
  if (!compressed) return bytes;
  std::optional<Bytes> unpacked = ClzfPlugin::Decompress(bytes);
  if (!unpacked || unpacked->empty()) throw FormatError("it does not unpack");
  return std::move(*unpacked);
}

// On failure `bytes` stays as it was, and the caller takes empty bytes as the sign to try the next
// place. The reference points into the caller's frame, so the caller must await this routine.
Routine CoRead(Path path, bool compressed, Bytes& bytes) {
  try {
    bytes = co_await RunOnWorker([path, compressed] { return Unpacked(Files::Read(path), compressed); });
  } catch (const FormatError& error) {
    StorageManager::ReportDamaged(path.string(), error);
  } catch (const FileError& error) {
    DebugManager::LogException(error);
  }
}

/// A file that cannot be cached is still good to use.
Bytes UnpackAndCache(Bytes body, bool compressed, const Path& cachePath) {
  // Comes before the write, and its FormatError is let through, so a body that does not unpack
  // never reaches the cache.
  Bytes bytes = Unpacked(std::move(body), compressed);
  try {
    Files::Write(cachePath, bytes);
    StorageManager::ForgetFailure(cachePath);
  } catch (const FileError& error) {
    StorageManager::ReportFailure(error);
  }
  return bytes;
}

// Null for a missing file as well as for one that does not load: GetAudioFile treats both as a
// miss.
AudioClipRef GetLocalAudioFile(const Path& path) {
  try {
    return Files::Exists(path) ? Inject<AudioOutput>().LoadClip(path) : nullptr;
  } catch (const std::runtime_error& error) {
    DebugManager::LogException(error);
    return nullptr;
  }
}

}  // namespace

void StorageManager::ReportDamaged(std::string_view file, const std::exception& reason) {
  DebugManager::LogExceptionFormat(reason, "The file {} is damaged: {}", file, reason.what());
}

void StorageManager::ReportFailure(const Path& file, const std::exception& reason) {
  std::unique_lock lock(failuresMutex);
  // A new entry starts as an empty string, so a first failure differs from it. Of the reasons
  // "full", "full", "denied" for one file, the first and the third are logged.
  const bool isNew = std::exchange(lastFailures[file], reason.what()) != reason.what();
  // Logging happens outside the lock, so other threads need not wait for it, and the logger may
  // report a failure of its own without a deadlock.
  lock.unlock();
  if (isNew) DebugManager::LogException(reason);
}

void StorageManager::ReportFailure(const FileError& error) { ReportFailure(Files::MainFileOf(error.File()), error); }

void StorageManager::ForgetFailure(const Path& file) {
  const std::scoped_lock lock(failuresMutex);
  lastFailures.erase(file);
}

void StorageManager::Initialize() {
  _appLifecycleManager->OnSceneUnloadedSignal.Subscribe(this, &StorageManager::DropDownloads);
}

std::optional<Path> StorageManager::GetLocalPath(const ContentFile& file) {
  return CheckedPath(Inject<Folders>().Data / file.Folder, file.Name);
}

// An empty name is answered here, without asking GetLocalPath.
bool StorageManager::IsCached(const ContentFile& file) {
  const auto path = file.Name.empty() ? std::nullopt : GetLocalPath(file);
  return path && Files::Exists(*path);
}

// True means that no such file is in the cache now, whether it was deleted or was never there.
// Once IsCached holds, the path is known to exist and can be dereferenced.
bool StorageManager::DeleteCached(const ContentFile& file) {
  if (!IsCached(file)) return true;
  const Path path = *GetLocalPath(file);
  try {
    Files::Delete(path);
    ForgetFailure(path);
    return true;
  } catch (const FileError& error) {
    ReportFailure(error);
    return false;
  }
}

// A name listed in StreamingFiles counts as shipped without a look at the disk. Should its read
// fail, CoGetFile still goes on to the cache and the servers.
bool StorageManager::IsShipped(const ContentFile& file) const {
  const auto path = ShippedPath(file);
  return path && (_gameConfig->StreamingFiles.contains(file.Name) || Files::Exists(*path));
}

bool StorageManager::CheckAssetFileIsExistOnLocalStorage(const ContentFile& file) const {
  return IsShipped(file) || IsCached(file);
}

int StorageManager::TimeoutOf(Priority priority, int fallback) const {
  return _gameConfig->Timeouts.GetValueOrDefault(priority, fallback);
}

// With no coroutine manager or a bad name, the callback runs before this returns; otherwise the
// answer comes from a coroutine.
void StorageManager::GetFile(Priority priority, ContentFile file, Action<Bytes> callback) {
  if (!_coroutineManager || !GetLocalPath(file)) return SafeInvoke(callback, Bytes());
  const int timeout = TimeoutOf(priority, kFileTimeout);
  _coroutineManager->StartRoutine(CoGetFile(priority, {std::move(file), timeout, std::move(callback)}));
}

// `file` refers into `request`, so it must not be used after `request` is moved on to the
// download.
Routine StorageManager::CoGetFile(Priority priority, DownloadFileInfo request) {
  const ContentFile& file = request.File;
  Bytes bytes;
  if (IsShipped(file)) co_await CoRead(*ShippedPath(file), file.Compressed, bytes);
  // Also reached when the shipped copy is damaged. The cached copy was unpacked before it was
  // written, hence the false.
  if (bytes.empty() && IsCached(file)) co_await CoRead(*GetLocalPath(file), false, bytes);

  if (bytes.empty()) {
    LoadFileFromStorage(priority, std::move(request));
  } else {
    SafeInvoke(request.Callback, std::move(bytes));
  }
}

void StorageManager::GetAudioFile(Priority priority, ContentFile file, Action<AudioClipRef> callback) {
  const auto cachePath = GetLocalPath(file);
  if (!cachePath) return SafeInvoke(callback, nullptr);

  AudioClipRef clip = IsShipped(file) ? GetLocalAudioFile(*ShippedPath(file)) : nullptr;
  if (!clip) clip = GetLocalAudioFile(*cachePath);
  if (clip) return SafeInvoke(callback, std::move(clip));

  // Whatever is cached here did not load. With it gone, a failed download ends in null instead of
  // a second try at the same bad file.
  DeleteCached(file);
  // The bytes are ignored because clips are loaded from a path. This relies on CoDownload writing
  // the cache before the callback runs; if that write failed, the answer is null.
  const auto onDownloaded = [cachePath, callback](const Bytes&) {
    SafeInvoke(callback, GetLocalAudioFile(*cachePath));
  };
  LoadFileFromStorage(priority, {std::move(file), TimeoutOf(priority, kBackgroundTimeout), onDownloaded});
}

void StorageManager::CacheFile(Priority priority, ContentFile file) {
  if (!GetLocalPath(file) || CheckAssetFileIsExistOnLocalStorage(file)) return;
  LoadFileFromStorage(priority, {std::move(file), TimeoutOf(priority, kBackgroundTimeout), {}});
}

void StorageManager::LoadFileFromStorage(Priority priority, DownloadFileInfo download) {
  if (IsPlayers(download.File)) return SafeInvoke(download.Callback, Bytes());
  _downloadQueue[priority].push_back(std::move(download));
  LoadNextFile();
}

// The map is sorted, so its first key is the most urgent priority, and the back of that stack is
// the latest request. If a and then b wait under one priority, b goes first; a later key waits
// until the earlier ones are used up.
void StorageManager::LoadNextFile() {
  if (_downloadQueue.empty() || _currentDownloadFiles >= _gameConfig->DownloadQueueCount) return;

  std::vector<DownloadFileInfo>& mostUrgent = _downloadQueue.begin()->second;
  DownloadFileInfo download = std::move(mostUrgent.back());
  mostUrgent.pop_back();
  // An empty stack left behind would make the queue look filled, and the next call would take
  // back() of nothing.
  if (mostUrgent.empty()) _downloadQueue.erase(_downloadQueue.begin());

  // Counted before the start, so that the count is right even if the coroutine ends within
  // StartRoutine.
  ++_currentDownloadFiles;
  _coroutineManager->StartRoutine(LoadFileFromStorageCoroutine(std::move(download)));
}

// Tries one server after another until one delivers usable bytes. If none does, or none is
// reachable, the callback gets empty bytes.
Routine StorageManager::LoadFileFromStorageCoroutine(DownloadFileInfo download) {
  Bytes bytes;
  if (ContentServers::AreReachable()) {
    for (ServerPasses passes; const auto api = passes.Next();) {
      co_await CoDownload(*api + EscapeUrl(download.File.Name), download.File, download.Timeout, bytes);
      if (!bytes.empty()) break;
    }
  }
  // An exception from the callback is caught, as it would otherwise skip the next two lines and
  // keep the slot taken. Requests made inside the callback still see the slot as used and wait in
  // the queue.
  Log::Catching([&] { SafeInvoke(download.Callback, std::move(bytes)); });
  --_currentDownloadFiles;
  LoadNextFile();
}

// The file is in the cache before anyone hears of it, so that whoever finds it damaged can delete it for good.
Routine StorageManager::CoDownload(std::string url, ContentFile file, int timeout, Bytes& bytes) {
  std::optional<Bytes> body;
  const auto keepBody = [&body](std::optional<Bytes> received) { body = std::move(received); };
  co_await NetworkManager::GetFileRequestCoroutine(url, keepBody, timeout);
  // Leaving `bytes` empty sends the caller to the next server; a body that does not unpack does
  // the same.
  if (!body) co_return;

  try {
    bytes = co_await RunOnWorker(
        [body = std::move(*body), compressed = file.Compressed, path = *GetLocalPath(file)]() mutable {
          return UnpackAndCache(std::move(body), compressed, path);
        });
  } catch (const FormatError& error) {
    ReportDamaged(url, error);
  }
}

// Waiting requests go unanswered. The count is reset as well, because a download cut short with
// its scene would not get to lower it.
void StorageManager::DropDownloads() {
  _downloadQueue.clear();
  _currentDownloadFiles = 0;
}

}  // namespace Kavento::Faceton
