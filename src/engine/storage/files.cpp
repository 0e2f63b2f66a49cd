#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <shared_mutex>

#include "engine/storage/disk.h"
#include "engine/storage/file_descriptor.h"

namespace Kavento {
namespace {

/// The content being written; the content being replaced, on its way to becoming the backup; the backup.
constexpr std::string_view kNewEnding = ".new";
constexpr std::string_view kReplacedEnding = ".was";
constexpr std::string_view kBackupEnding = ".old";

using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
constexpr Ticks kUnixEpoch{621'355'968'000'000'000};

Path WithEnding(Path path, std::string_view ending) { return path += ending; }

ByteView BytesOf(std::string_view text) { return {reinterpret_cast<const uint8_t*>(text.data()), text.size()}; }

void Check(int errorNumber, std::string_view action, const Path& path) {
  if (errorNumber != 0) throw FileError(action, path, errorNumber);
}

/// Makes other threads wait with their changes to one path.
class PathLock {
 public:
  explicit PathLock(const Path& path) : _path(path) {
    std::unique_lock lock(Mutex);
    Released.wait(lock, [this] { return Held.insert(_path).second; });
  }

  ~PathLock() {
    const std::scoped_lock lock(Mutex);
    Held.erase(_path);
    Released.notify_all();
  }

 private:
  static inline std::mutex Mutex;
  static inline std::condition_variable Released;
  static inline std::set<Path> Held;

  const Path& _path;
};

/// Keeps folders from being sealed during one write.
class WritePermit {
 public:
  static void Seal(const Path& folder) {
    const std::unique_lock lock(Mutex);
    Sealed.push_back((folder / "").native());
  }

  bool Covers(const Path& path) const {
    return std::ranges::none_of(Sealed, [&](const std::string& folder) { return path.native().starts_with(folder); });
  }

 private:
  static inline std::shared_mutex Mutex;
  static inline std::vector<std::string> Sealed;

  const std::shared_lock<std::shared_mutex> _lock{Mutex};
};

template <class Content>
Content ReadWhole(const Path& path) {
  const FileDescriptor file(path, O_RDONLY);
  Content content(Files::Size(path) + 1, 0);
  for (size_t filled = 0;;) {
    if (filled == content.size()) content.resize(2 * filled);
    const ssize_t count = read(file.Get(), content.data() + filled, content.size() - filled);
    if (count < 0 && errno != EINTR) throw FileError("read", path, errno);
    if (count > 0) filled += count;
    if (count == 0) {
      content.resize(filled);
      return content;
    }
  }
}

void WriteAndFlush(const Path& path, ByteView content) {
  const FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  Check(Disk::Current().Write(path, file.Get(), content), "write", path);
  Check(Disk::Current().Flush(path, file.Get()), "flush", path);
}

DateTime TimeOf(const Path& path, timespec stat::* which) {
  struct stat status;
  if (stat(path.c_str(), &status) != 0) throw FileError("read the time of", path, errno);
  const timespec time = status.*which;
  const Ticks fraction = duration_cast<Ticks>(std::chrono::nanoseconds(time.tv_nsec));
  return DateTime((kUnixEpoch + std::chrono::seconds(time.tv_sec) + fraction).count(), DateTimeKind::Utc);
}

Path FolderOf(const Path& path) { return path.has_parent_path() ? path.parent_path() : "."; }

/// The old content takes a second name before the new one takes its first, so `path` is never missing; and the backup
/// is given up last, as it may be the only sound copy. Failing to renew it is no reason to lose the new content.
void Replace(const Path& path, ByteView content, bool keepBackup) {
  const WritePermit permit;
  if (!permit.Covers(path)) return;
  const PathLock lock(path);
  Disk& disk = Disk::Current();
  const Path folder = FolderOf(path);
  const Path fresh = WithEnding(path, kNewEnding);
  const Path replaced = WithEnding(path, kReplacedEnding);
  Files::CreateFolder(folder);
  const FileDescriptor openFolder(folder, O_RDONLY | O_DIRECTORY);
  if (Files::Exists(replaced)) disk.Remove(replaced);

  try {
    WriteAndFlush(fresh, content);
    const bool isKept = keepBackup && Files::Exists(path) && disk.Link(path, replaced) == 0;
    Check(disk.Rename(fresh, path), "replace", path);
    if (isKept) disk.Rename(replaced, Files::BackupOf(path));
  } catch (const FileError&) {
    disk.Remove(fresh);
    disk.Remove(replaced);
    throw;
  }
  disk.Flush(folder, openFolder.Get());
}

}  // namespace

FileError::FileError(std::string_view action, const Path& path, int errorNumber)
    : std::runtime_error(
          fmt::format("Cannot {} {}: {}", action, path.string(), std::generic_category().message(errorNumber))) {}

std::optional<Path> PathInFolder(const Path& folder, std::string_view name) {
  const auto isForbidden = [](unsigned char letter) { return letter == '/' || letter == '\\' || letter < ' '; };
  const bool isPlain = !name.empty() && name != "." && name != ".." && name.size() + kNewEnding.size() <= NAME_MAX &&
                       std::ranges::none_of(name, isForbidden);
  return isPlain ? std::optional(folder / name) : std::nullopt;
}

namespace Files {

bool Exists(const Path& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

uint64_t Size(const Path& path) {
  std::error_code error;
  const uint64_t size = std::filesystem::file_size(path, error);
  return error ? 0 : size;
}

std::vector<Path> List(const Path& folder, std::string_view ending) {
  std::vector<Path> files;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (entry->path().native().ends_with(ending) && Exists(entry->path())) files.push_back(entry->path());
  }
  std::ranges::sort(files);
  return files;
}

Bytes Read(const Path& path) { return ReadWhole<Bytes>(path); }
std::string ReadText(const Path& path) { return ReadWhole<std::string>(path); }

void Write(const Path& path, ByteView content) { Replace(path, content, false); }
void Write(const Path& path, std::string_view content) { Write(path, BytesOf(content)); }
void WriteWithBackup(const Path& path, ByteView content) { Replace(path, content, true); }
void WriteWithBackup(const Path& path, std::string_view content) { WriteWithBackup(path, BytesOf(content)); }
Path BackupOf(const Path& path) { return WithEnding(path, kBackupEnding); }

void Append(const Path& path, std::string_view content) {
  const WritePermit permit;
  if (!permit.Covers(path)) return;
  CreateFolder(FolderOf(path));
  const FileDescriptor file(path, O_WRONLY | O_CREAT | O_APPEND);
  Check(Disk::Current().Write(path, file.Get(), BytesOf(content)), "write", path);
}

void CreateFolder(const Path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  Check(error.value(), "create", folder);
}

void Move(const Path& from, const Path& to) { Check(Disk::Current().Rename(from, to), "move", from); }

void Delete(const Path& path) {
  const PathLock lock(path);
  // The file itself goes last: were its backup to outlast it, an older state would come back.
  for (const std::string_view ending : {kNewEnding, kReplacedEnding, kBackupEnding, std::string_view()}) {
    const Path file = WithEnding(path, ending);
    if (Exists(file)) Check(Disk::Current().Remove(file), "delete", file);
  }
}

void DeleteContents(const Path& folder, std::string_view spared) {
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const Path& path = entry->path();
    if (path.filename() == spared) continue;
    if (is_directory(entry->symlink_status(error))) {
      DeleteContents(path);
      if (rmdir(path.c_str()) != 0) throw FileError("delete", path, errno);
    } else if (const int failure = Disk::Current().Remove(path); failure != ENOENT) {
      Check(failure, "delete", path);
    }
  }
  if (error != std::errc::no_such_file_or_directory) Check(error.value(), "list", folder);
}

void Seal(const Path& folder) { WritePermit::Seal(folder); }

DateTime LastWriteTime(const Path& path) { return TimeOf(path, &stat::st_mtim); }
DateTime LastAccessTime(const Path& path) { return TimeOf(path, &stat::st_atim); }

void SetLastWriteTime(const Path& path, DateTime time) {
  const DateTime utc = time.Kind() == DateTimeKind::Local ? time.ToUniversalTime() : time;
  const Ticks sinceEpoch = Ticks(utc.Ticks()) - kUnixEpoch;
  const auto seconds = floor<std::chrono::seconds>(sinceEpoch);
  const timespec accessAndWrite[] = {{.tv_nsec = UTIME_OMIT},
                                     {seconds.count(), std::chrono::nanoseconds(sinceEpoch - seconds).count()}};
  if (utimensat(AT_FDCWD, path.c_str(), accessAndWrite, 0) != 0) throw FileError("set the time of", path, errno);
}

}  // namespace Files
}  // namespace Kavento
