/*
 * Stores files so that a kill midway leaves the old content or the new, not a mixture. New content
 * is written and flushed beside its file, then renamed over it. A batch does this for several
 * files and records its changes first, so that FinishBatch can complete them later. Three guards
 * stand beside this: WritePermit drops writes to sealed folders, PathLock keeps threads off each
 * other's paths, and HeldFiles refuses changes to files that could not be read. Where a function
 * takes both, the permit comes before the lock.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <shared_mutex>

#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/storage/disk.h"
#include "engine/storage/file_descriptor.h"
#include "engine/storage/format_error.h"

namespace Kavento {
namespace {

/// The content being written; the content being replaced, on its way to becoming the backup; the backup.
constexpr std::string_view kNewEnding = ".new";
constexpr std::string_view kReplacedEnding = ".was";
constexpr std::string_view kBackupEnding = ".old";
/// Whatever a file may leave, the file itself last.
constexpr std::array<std::string_view, 4> kEveryEnding = {kNewEnding, kReplacedEnding, kBackupEnding, ""};

using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
// The Unix epoch in DateTime's ticks: added when a file's time is read, taken off when one is set.
constexpr Ticks kUnixEpoch{621'355'968'000'000'000};

// Appends to the name without a separator, so "a.sav" becomes "a.sav.new" in the same folder. The
// renames between these names therefore stay within one folder.
Path WithEnding(Path path, std::string_view ending) { return path += ending; }

ByteView BytesOf(std::string_view text) { return {reinterpret_cast<const uint8_t*>(text.data()), text.size()}; }

void Check(int errorNumber, std::string_view action, const Path& path) {
  if (errorNumber != 0) throw FileError(action, path, errorNumber);
}

/// Makes other threads wait with their changes to some paths. All are taken at once, so two never wait for each other.
class PathLock {
 public:
  explicit PathLock(const Path& path) : PathLock(std::vector<Path>{path}) {}
  explicit PathLock(std::vector<Path> paths) : _paths(std::move(paths)) {
    std::ranges::sort(_paths);
    _paths.erase(std::ranges::unique(_paths).begin(), _paths.end());
    std::unique_lock lock(Mutex);
    // The test and the insertion happen under one hold of Mutex, so no other thread can take a
    // path in between. A thread that already holds one of the paths would wait for itself, which
    // is why the helpers called under a PathLock take none.
    Released.wait(
        lock, [this] { return std::ranges::none_of(_paths, [](const Path& path) { return Held.contains(path); }); });
    Held.insert(_paths.begin(), _paths.end());
  }

  ~PathLock() {
    const std::scoped_lock lock(Mutex);
    for (const Path& path : _paths) Held.erase(path);
    // All waiters are woken, since a single one might want paths that are still held by others.
    Released.notify_all();
  }

 private:
  static inline std::mutex Mutex;
  static inline std::condition_variable Released;
  static inline std::set<Path> Held;

  std::vector<Path> _paths;
};

/// Keeps folders from being sealed during one write.
class WritePermit {
 public:
  static void Seal(const Path& folder) {
    // Waits until the permits already given out have ended, so no permitted write is still running
    // once the folder is sealed. A thread that holds a permit itself must not call this, as it
    // would wait for its own.
    const std::unique_lock lock(Mutex);
    // The closing slash keeps the prefix test to whole folder names: "a/save" is stored as
    // "a/save/", which matches "a/save/x" but not "a/save2/x".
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

/// The files that are there and could not be read, each with its reason, and those that the player is yet to hear of.
class HeldFiles {
 public:
  static void Hold(const FileError& reason) {
    const std::scoped_lock lock(Mutex);
    // The first reason for a path stays; a later failure neither replaces it nor announces the
    // file again. TakeNew empties just the announcements, so the file remains held until Release.
    if (Held.try_emplace(reason.File(), reason).second) NewlyHeld.push_back(reason);
  }

  /// Throws the reason that `path` is held for, as the failure of `action`.
  static void Check(const Path& path, std::string_view action) {
    const std::scoped_lock lock(Mutex);
    const auto found = Held.find(path);
    if (found == Held.end()) return;
    throw FileError(action, path,
                    fmt::format("it could not be read, and is kept as it is ({})", found->second.Reason()));
  }

  static bool Contains(const Path& path) {
    const std::scoped_lock lock(Mutex);
    return Held.contains(path);
  }

  static std::vector<FileError> TakeNew() {
    const std::scoped_lock lock(Mutex);
    return std::exchange(NewlyHeld, {});
  }

  static void Release() {
    const std::scoped_lock lock(Mutex);
    Held.clear();
    NewlyHeld.clear();
  }

 private:
  static inline std::mutex Mutex;
  static inline std::map<Path, FileError> Held;
  static inline std::vector<FileError> NewlyHeld;
};

// The initializer is here for its side effect, registering Release during static initialization.
// The constant itself is not read.
[[maybe_unused]] const bool kNothingHeldInEachGame = (Runtime::AddFreshStart(&HeldFiles::Release), true);

/// A change of `path` may replace its backup too, which must then not be held either.
void CheckChangeable(const Path& path, bool renewsBackup, std::string_view action) {
  HeldFiles::Check(path, action);
  if (renewsBackup) HeldFiles::Check(Files::BackupOf(path), action);
}

template <class Content>
Content ReadWhole(const Path& path) {
  const FileDescriptor file(path, O_RDONLY);
  // The size is a first guess, as the file may grow or its size be unknown (0). The extra byte
  // spares a resize when the guess is right: for 10 bytes the buffer has 11, one read may fill 10,
  // and the next answers 0 and ends the loop. It also keeps the buffer from being empty, which
  // doubling could not enlarge.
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

template <class Content>
Content ReadOrHoldAs(const Path& path) {
  try {
    return ReadWhole<Content>(path);
  } catch (const FileError& error) {
    // One that has gone meanwhile is missing, and holds nothing to keep.
    if (Files::Exists(path)) HeldFiles::Hold(error);
    throw;
  }
}

void WriteAndFlush(const Path& path, ByteView content) {
  // Truncating makes a leftover from an interrupted write harmless. The flush has to come before
  // the caller's rename, or a power loss could leave the final name on content that never reached
  // the disk.
  const FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  Check(Disk::Current().Write(path, file.Get(), content), "write", path);
  Check(Disk::Current().Flush(path, file.Get()), "flush", path);
}

DateTime TimeOf(const Path& path, timespec stat::* which) {
  struct stat status;
  // The member pointer picks the write or the access time. Nanoseconds count upwards from the
  // whole second even before 1970, so adding the fraction is right for both sides of the epoch;
  // what is finer than a tick is cut off.
  if (stat(path.c_str(), &status) != 0) throw FileError("read the time of", path, errno);
  const timespec time = status.*which;
  const Ticks fraction = duration_cast<Ticks>(std::chrono::nanoseconds(time.tv_nsec));
  return DateTime((kUnixEpoch + std::chrono::seconds(time.tv_sec) + fraction).count(), DateTimeKind::Utc);
}

// A bare name such as "a.sav" has no parent path, and an empty path could not be opened for the
// folder's flush, so "." stands in.
Path FolderOf(const Path& path) { return path.has_parent_path() ? path.parent_path() : "."; }

/// The old content takes a second name before the new one takes its first, so `path` is never missing; and the backup
/// is given up last, as it may be the only sound copy. Failing to renew it is no reason to lose the new content.
void Replace(const Path& path, ByteView content, bool keepBackup) {
  const WritePermit permit;
  // A write into a sealed folder is dropped without an error, so a caller cannot tell it from one
  // that took place.
  if (!permit.Covers(path)) return;
  const PathLock lock(path);
  Disk& disk = Disk::Current();
  const Path folder = FolderOf(path);
  const Path fresh = WithEnding(path, kNewEnding);
  const Path replaced = WithEnding(path, kReplacedEnding);
  CheckChangeable(path, keepBackup, "replace");
  Files::CreateFolder(folder);
  // Opened before anything changes, so that a folder that cannot be opened fails the call while
  // the old content is still in place.
  const FileDescriptor openFolder(folder, O_RDONLY | O_DIRECTORY);
  // A leftover under this name would make both the link and the copy in Disk::Link fail, as
  // neither overwrites an existing file.
  if (Files::Exists(replaced)) disk.Remove(replaced);

  try {
    WriteAndFlush(fresh, content);
    // With A in the file, Z in its backup and B to be written, the link puts A under ".was", the
    // first rename puts B in the file, and the second puts A over Z. If the link fails, isKept is
    // false: B is still written and Z stays the backup.
    const bool isKept = keepBackup && Files::Exists(path) && disk.Link(path, replaced) == 0;
    Check(disk.Rename(fresh, path), "replace", path);
    if (isKept) disk.Rename(replaced, Files::BackupOf(path));
  } catch (const FileError&) {
    // Whatever throws above does so before the new content has taken the file's name, so the file
    // still has its old content and just the two side files need to go.
    disk.Remove(fresh);
    disk.Remove(replaced);
    throw;
  }
  // The renames survive a power loss once the folder is flushed. The new content is in place by
  // now, so a failing flush does not fail the call.
  disk.Flush(folder, openFolder.Get());
}

/// The file itself goes last: were its backup to outlast it, an older state would come back.
void DeleteWithBackup(const Path& path) {
  // All four names are checked before the first is removed, so a held backup stops the deletion
  // while everything is still there.
  for (const std::string_view ending : kEveryEnding) HeldFiles::Check(WithEnding(path, ending), "delete");
  for (const std::string_view ending : kEveryEnding) {
    const Path file = WithEnding(path, ending);
    if (Files::Exists(file)) Check(Disk::Current().Remove(file), "delete", file);
  }
}

bool Holds(const Path& path, ByteView content) {
  // The cheap tests come first: the file is read just when its size already matches. Such a read
  // may throw FileError.
  return Files::Exists(path) && Files::Size(path) == content.size() && std::ranges::equal(Files::Read(path), content);
}

void FlushFolder(const Path& folder) {
  const FileDescriptor open(folder, O_RDONLY | O_DIRECTORY);
  Check(Disk::Current().Flush(folder, open.Get()), "flush", folder);
}

/// A recorded change, whose steps may all be taken again after a kill.
struct Entry {
  Path File;
  bool Deletes = false;
};

// The space belongs to the keyword: the path starts right after it, and a line such as "writes a"
// is refused.
constexpr std::string_view kWriteEntry = "write ";
constexpr std::string_view kDeleteEntry = "delete ";

void Commit(const Entry& entry) {
  if (entry.Deletes) return DeleteWithBackup(entry.File);
  const Path fresh = WithEnding(entry.File, kNewEnding);
  const Path replaced = WithEnding(entry.File, kReplacedEnding);
  // Prepare left a ".was" file if the backup is to be renewed, so its presence tells here what the
  // record does not say.
  CheckChangeable(entry.File, Files::Exists(replaced), "replace");
  // Each step is skipped if its source is gone, which makes a repeat harmless. After a kill
  // between the two renames ".new" is missing and ".was" is there, so the second run does just the
  // backup.
  if (Files::Exists(fresh)) Check(Disk::Current().Rename(fresh, entry.File), "replace", entry.File);
  if (Files::Exists(replaced)) Disk::Current().Rename(replaced, Files::BackupOf(entry.File));
}

/// Whether a path, taken from a folder, stays within it.
bool StaysInside(const Path& relative) {
  // This also refuses what lexically_relative answers for a file outside the folder: a path with
  // "..", or an empty one where none can be formed. The folder itself gives "." and is refused
  // too.
  return relative.is_relative() && !relative.empty() &&
         std::ranges::none_of(relative, [](const Path& part) { return part == ".." || part == "."; });
}

/// A file of the record's folder is named from there, which keeps the record with the folder wherever it goes; a file
/// of the others by its whole path.
std::vector<Entry> ReadRecord(const Path& record, std::span<const Path> others) {
  std::vector<Entry> entries;
  const std::string text = Files::ReadTextOrHold(record);
  // A batch is recorded only with a change in it, and every change ends its line.
  if (text.empty()) throw FormatError("it is empty");
  if (!text.ends_with('\n')) throw FormatError("it is cut short");
  // For "write a\ndelete b\n" the first line ends at 7, so the next starts at 8. It ends at 16,
  // which makes start 17, the size of the text, and the loop stops.
  for (size_t start = 0; start < text.size();) {
    const size_t end = text.find('\n', start);
    const std::string_view line = std::string_view(text).substr(start, end - start);
    start = end == std::string::npos ? text.size() : end + 1;
    const bool deletes = line.starts_with(kDeleteEntry);
    if (!deletes && !line.starts_with(kWriteEntry))
      throw FormatError(fmt::format("no change in \"{}\"", Log::Escaped(line)));
    const Path relative(line.substr((deletes ? kDeleteEntry : kWriteEntry).size()));
    // A whole path is accepted if it lies in one of the other folders. These must be absolute
    // themselves, as no relative path can be formed from a relative folder to an absolute file.
    const bool isInOther = relative.is_absolute() && std::ranges::any_of(others, [&](const Path& folder) {
                             return StaysInside(relative.lexically_relative(folder));
                           });
    if (!isInOther && !StaysInside(relative)) {
      throw FormatError(fmt::format("\"{}\" lies outside its folder", Log::Escaped(relative.native())));
    }
    entries.push_back({isInOther ? relative : FolderOf(record) / relative, deletes});
  }
  return entries;
}

void Record(const Path& record, const std::vector<Entry>& entries) {
  std::string text;
  for (const Entry& entry : entries) {
    text += entry.Deletes ? kDeleteEntry : kWriteEntry;
    // With the record at "saves/batch", the file "saves/a.dat" is written as "a.dat". For
    // "other/b.dat" the relative path is "../other/b.dat", which does not stay inside, so its
    // absolute path is written instead.
    const Path relative = entry.File.lexically_relative(FolderOf(record));
    text += (StaysInside(relative) ? relative : std::filesystem::absolute(entry.File)).native() + '\n';
  }
  const Path fresh = WithEnding(record, kNewEnding);
  WriteAndFlush(fresh, BytesOf(text));
  // This rename is the point of decision: before it the batch can still be given up, after it
  // Finish carries the batch through. The folder's flush makes the record durable before Commit
  // touches the first file.
  Check(Disk::Current().Rename(fresh, record), "record", record);
  FlushFolder(FolderOf(record));
}

/// Takes the recorded changes, flushes their folders, and only then lets the record go.
void CommitAll(const Path& record, const std::vector<Entry>& entries) {
  std::set<Path> folders;
  for (const Entry& entry : entries) {
    Commit(entry);
    folders.insert(FolderOf(entry.File));
  }
  for (const Path& folder : folders) FlushFolder(folder);
  Check(Disk::Current().Remove(record), "delete", record);
  // Without this flush the record could reappear after a power loss, and its entries would be
  // carried out again: a "delete" would then remove a file that has been written since.
  FlushFolder(FolderOf(record));
}

void Finish(const Path& record, std::span<const Path> others) {
  std::vector<Entry> entries;
  try {
    if (!Files::Found(record)) return;
    entries = ReadRecord(record, others);
  } catch (const FormatError& error) {
    // A damaged record is removed before the error is passed on, so that it does not stop the next
    // call as well. A FileError is not caught here: a record that could not be read stays where it
    // is.
    Disk::Current().Remove(record);
    throw FormatError(fmt::format("The file {} is damaged: {}", record.string(), error.what()));
  }
  CommitAll(record, entries);
}

/// Writes the new content beside its file, with the present content linked as the backup to be. Answers the change
/// to record, or nothing when the file holds that content already.
std::optional<Entry> Prepare(const FileChange& change) {
  // A change without content is a deletion. It is recorded even if just a side file or the backup
  // is left, as Commit removes those too.
  if (!change.Content) {
    for (const std::string_view ending : kEveryEnding) HeldFiles::Check(WithEnding(change.File, ending), "delete");
    const bool isLeft = std::ranges::any_of(
        kEveryEnding, [&](std::string_view ending) { return Files::Exists(WithEnding(change.File, ending)); });
    return isLeft ? std::optional(Entry{change.File, true}) : std::nullopt;
  }
  CheckChangeable(change.File, change.KeepsBackup, "replace");
  if (Holds(change.File, *change.Content)) return std::nullopt;
  Disk& disk = Disk::Current();
  const Path replaced = WithEnding(change.File, kReplacedEnding);
  Files::CreateFolder(FolderOf(change.File));
  // A stale ".was" has to go even when no backup is wanted, since Commit would take it for one and
  // rename it over the real backup.
  if (Files::Exists(replaced)) Check(disk.Remove(replaced), "delete", replaced);
  WriteAndFlush(WithEnding(change.File, kNewEnding), *change.Content);
  // Here a failed link stops the batch, unlike in Replace, where the write goes on without
  // renewing the backup.
  if (change.KeepsBackup && Files::Exists(change.File)) Check(disk.Link(change.File, replaced), "keep", change.File);
  return Entry{change.File};
}

/// What Prepare left of a batch that will not be recorded.
void Abandon(std::span<const FileChange> changes) {
  for (const FileChange& change : changes) {
    // Prepare writes nothing for a deletion, so there is nothing to take back.
    if (!change.Content) continue;
    for (const std::string_view ending : {kNewEnding, kReplacedEnding}) {
      const Path file = WithEnding(change.File, ending);
      if (Files::Exists(file)) Disk::Current().Remove(file);
    }
  }
}

}  // namespace

FileError::FileError(std::string_view action, const Path& path, int errorNumber)
    : FileError(action, path, std::generic_category().message(errorNumber)) {}

// The base class is initialized first, so the message is put together before the reason is moved
// into its member.
FileError::FileError(std::string_view action, const Path& path, std::string reason)
    : std::runtime_error(fmt::format("Cannot {} {}: {}", action, path.string(), reason)),
      _file(path),
      _reason(std::move(reason)) {}

std::optional<Path> PathInFolder(const Path& folder, std::string_view name) {
  // The letter is taken as unsigned so that the bytes of UTF-8 names, which are negative where
  // char is signed, do not count as control characters.
  const auto isForbidden = [](unsigned char letter) { return letter == '/' || letter == '\\' || letter < ' '; };
  // Room is kept for a side file's ending, and all of these are 4 bytes long: with a NAME_MAX of
  // 255, a name of 251 bytes is accepted and one of 252 is refused.
  const bool isPlain = !name.empty() && name != "." && name != ".." && name.size() + kNewEnding.size() <= NAME_MAX &&
                       std::ranges::none_of(name, isForbidden);
  return isPlain ? std::optional(folder / name) : std::nullopt;
}

namespace Files {

bool Exists(const Path& path) {
  std::error_code ignored;
  // Follows links, and answers false for folders and also where the status cannot be read. Found
  // tells these cases apart.
  return std::filesystem::is_regular_file(path, ignored);
}

bool Found(const Path& path) {
  std::error_code error;
  const std::filesystem::file_type type = std::filesystem::status(path, error).type();
  switch (type) {
    case std::filesystem::file_type::not_found:
      return false;
    case std::filesystem::file_type::regular:
      return true;
    case std::filesystem::file_type::directory:
      throw FormatError("it is a folder");
    case std::filesystem::file_type::none:
      // The status itself could not be had, for instance for lack of permission, which does not
      // mean that the file is missing.
      throw FileError("read", path, error.value());
    default:
      throw FormatError("it is no plain file");
  }
}

uint64_t Size(const Path& path) {
  std::error_code error;
  const uint64_t size = std::filesystem::file_size(path, error);
  // An unreadable or missing file answers 0, just like an empty one.
  return error ? 0 : size;
}

std::vector<Path> List(const Path& folder, std::string_view ending) {
  std::vector<Path> files;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (entry->path().native().ends_with(ending) && Exists(entry->path())) files.push_back(entry->path());
  }
  // A folder is listed in no particular order, so sorting makes the result repeatable. A missing
  // folder gives an empty list, and an error midway ends the list early without being reported.
  std::ranges::sort(files);
  return files;
}

Bytes Read(const Path& path) { return ReadWhole<Bytes>(path); }
std::string ReadText(const Path& path) { return ReadWhole<std::string>(path); }

Bytes ReadOrHold(const Path& path) { return ReadOrHoldAs<Bytes>(path); }
std::string ReadTextOrHold(const Path& path) { return ReadOrHoldAs<std::string>(path); }
void Hold(const FileError& reason) { HeldFiles::Hold(reason); }
bool IsHeld(const Path& path) { return HeldFiles::Contains(path); }
std::vector<FileError> TakeNewlyHeld() { return HeldFiles::TakeNew(); }

void Write(const Path& path, ByteView content) { Replace(path, content, false); }
void Write(const Path& path, std::string_view content) { Write(path, BytesOf(content)); }
void WriteWithBackup(const Path& path, ByteView content) { Replace(path, content, true); }
void WriteWithBackup(const Path& path, std::string_view content) { WriteWithBackup(path, BytesOf(content)); }
Path BackupOf(const Path& path) { return WithEnding(path, kBackupEnding); }

Path MainFileOf(const Path& path) {
  for (const std::string_view ending : {kNewEnding, kReplacedEnding, kBackupEnding}) {
    // One ending is taken off at most: "a.sav.old" gives "a.sav", and "a.new.old" gives "a.new".
    if (path.native().ends_with(ending)) return path.native().substr(0, path.native().size() - ending.size());
  }
  return path;
}

void Append(const Path& path, std::string_view content) {
  const WritePermit permit;
  if (!permit.Covers(path)) return;
  CreateFolder(FolderOf(path));
  // The file grows in place, without a side file or a flush, so a kill may leave part of the
  // content. O_APPEND puts each write at the current end, even if another descriptor has added to
  // the file meanwhile.
  const FileDescriptor file(path, O_WRONLY | O_CREAT | O_APPEND);
  Check(Disk::Current().Write(path, file.Get(), BytesOf(content)), "write", path);
}

void CreateFolder(const Path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  Check(error.value(), "create", folder);
}

void Move(const Path& from, const Path& to) {
  // The rename replaces its target without asking, so a held file there would be lost.
  HeldFiles::Check(to, "move over");
  Check(Disk::Current().Rename(from, to), "move", from);
}

void Delete(const Path& path) {
  // DeleteWithBackup leaves the locking to its callers, because WriteBatch reaches it through
  // Commit with the path already taken.
  const PathLock lock(path);
  DeleteWithBackup(path);
}

void WriteBatch(const Path& record, std::span<const FileChange> changes, std::span<const Path> others) {
  const WritePermit permit;
  if (!permit.Covers(record)) return;
  std::vector<Path> paths{record};
  for (const FileChange& change : changes) paths.push_back(change.File);
  const PathLock lock(std::move(paths));
  // An earlier batch is completed first, as Prepare would overwrite its waiting content and Record
  // its record. If that fails, the error leaves from here and nothing of the new batch has been
  // written.
  Finish(record, others);

  std::vector<Entry> entries;
  try {
    for (const FileChange& change : changes) {
      if (std::optional<Entry> entry = Prepare(change)) entries.push_back(std::move(*entry));
    }
    if (entries.empty()) return;
    Record(record, entries);
  } catch (const FileError&) {
    // Once recorded, the batch stays whole: either the record goes before the new content, or both stay.
    Disk& disk = Disk::Current();
    disk.Remove(WithEnding(record, kNewEnding));
    // Were the new content removed while the record stays, a later Finish would skip the missing
    // files and take the batch for done.
    if (!Files::Exists(record) || disk.Remove(record) == 0) Abandon(changes);
    throw;
  }
  // Outside the try block on purpose: a failure from here on leaves the record and the remaining
  // new content, and the next WriteBatch or FinishBatch with this record goes on from there.
  CommitAll(record, entries);
}

void FinishBatch(const Path& record, std::span<const Path> others) {
  const WritePermit permit;
  if (!permit.Covers(record)) return;
  const PathLock lock(record);
  // The other folders have to include those the batch wrote to outside the record's own. An entry
  // in a folder not named counts as damage, and Finish then removes the record without committing
  // it.
  Finish(record, others);
}

void DeleteContents(const Path& folder, std::string_view spared) {
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const Path& path = entry->path();
    if (path.filename() == spared) continue;
    // The status of the entry itself is asked for, not of what it points to: a link to a folder is
    // removed as a link, and the folder's contents are left alone.
    if (is_directory(entry->symlink_status(error))) {
      DeleteContents(path);
      if (rmdir(path.c_str()) != 0) throw FileError("delete", path, errno);
    } else if (const int failure = Disk::Current().Remove(path); failure != ENOENT) {
      // An entry that has vanished meanwhile counts as deleted.
      Check(failure, "delete", path);
    }
  }
  // A folder that does not exist has no contents to delete, so this is no failure.
  if (error != std::errc::no_such_file_or_directory) Check(error.value(), "list", folder);
}

void Seal(const Path& folder) { WritePermit::Seal(folder); }

DateTime LastWriteTime(const Path& path) { return TimeOf(path, &stat::st_mtim); }
DateTime LastAccessTime(const Path& path) { return TimeOf(path, &stat::st_atim); }

void SetLastWriteTime(const Path& path, DateTime time) {
  // A time of any kind but Local is taken as UTC as it stands.
  const DateTime utc = time.Kind() == DateTimeKind::Local ? time.ToUniversalTime() : time;
  const Ticks sinceEpoch = Ticks(utc.Ticks()) - kUnixEpoch;
  // Rounding down keeps the nanoseconds from being negative, which utimensat refuses. Half a
  // second before the epoch becomes -1 second and 500,000,000 nanoseconds; cutting towards zero
  // would give 0 and -500,000,000.
  const auto seconds = floor<std::chrono::seconds>(sinceEpoch);
  // The first element is the access time, which UTIME_OMIT leaves unchanged; the second is the
  // write time.
  const timespec accessAndWrite[] = {{.tv_nsec = UTIME_OMIT},
                                     {seconds.count(), std::chrono::nanoseconds(sinceEpoch - seconds).count()}};
  if (utimensat(AT_FDCWD, path.c_str(), accessAndWrite, 0) != 0) throw FileError("set the time of", path, errno);
}

}  // namespace Files
}  // namespace Kavento
