#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/types.h"

namespace Kavento {

using Path = std::filesystem::path;

/// A file could not be read or changed. The message names the file and the system's reason.
class FileError : public std::runtime_error {
 public:
  FileError(std::string_view action, const Path& path, int errorNumber);
  FileError(std::string_view action, const Path& path, std::string reason);

  /// The file that the failed action was on.
  const Path& File() const { return _file; }
  /// Why it failed, as the system says it.
  const std::string& Reason() const { return _reason; }

 private:
  Path _file;
  std::string _reason;
};

/// One file of a batch: its new content, or none to delete it with its backup.
struct FileChange {
  Path File;
  std::optional<Bytes> Content;
  /// Whether the content that is replaced stays as its backup.
  bool KeepsBackup = true;
};

/// The one way in which a name from outside (a server, a cloud record, a link) becomes a path: `folder / name`, or
/// nothing unless the name is a single plain path component.
std::optional<Path> PathInFolder(const Path& folder, std::string_view name);

/// Whole files, from any thread. Whatever fails throws FileError, unless its comment says otherwise.
namespace Files {

/// Whether there is a plain file. Never throws.
bool Exists(const Path& path);
/// Whether there is a file to read, for a reader that must tell a damaged file from a missing one: a folder or anything
/// else in the file's place throws FormatError, which says what it is.
bool Found(const Path& path);
/// 0 for a missing file. Never throws.
uint64_t Size(const Path& path);
/// The plain files in a folder whose names end so, in order of name. A missing folder has none. Never throws.
std::vector<Path> List(const Path& folder, std::string_view ending = {});

Bytes Read(const Path& path);
std::string ReadText(const Path& path);

/// As Read, for a file that the game writes again. A file that is there and cannot be read is not damaged: its owner
/// or its mode may yet be put right, and its bytes are whole. So before this throws, the file is held (see Hold).
Bytes ReadOrHold(const Path& path);
std::string ReadTextOrHold(const Path& path);
/// Keeps the file as it is until the process ends: whatever of Files would write, replace, rename over or delete it,
/// or make a backup of it that a later write replaces, fails with `reason` instead, and changes nothing of the batch
/// that it is in. Its saves therefore wait as after a failed write. Safe on any thread.
void Hold(const FileError& reason);
bool IsHeld(const Path& path);
/// The files held since the last call, each with the reason that it could not be read, for the player to be told.
std::vector<FileError> TakeNewlyHeld();

/// Replaces a file through `path.new`, creating its folder. Whenever the disk fails or the power goes, the file holds
/// either its old or its new content, whole. Writes of one path from several threads take turns.
void Write(const Path& path, ByteView content);
void Write(const Path& path, std::string_view content);
/// As Write, and the content that was replaced stays as BackupOf(path).
void WriteWithBackup(const Path& path, ByteView content);
void WriteWithBackup(const Path& path, std::string_view content);
/// `path.old`
Path BackupOf(const Path& path);
/// The file whose backup, or content on its way, `path` is; otherwise `path` itself.
Path MainFileOf(const Path& path);

/// Changes the files together: whenever the disk fails, the power goes or the process is killed, either all of them
/// have changed or none has, once FinishBatch has run. Every new content is written and flushed beside its file, then
/// the batch is recorded at `record`, and only then do the files change. A file that already holds its new content is
/// left as it is, backup included. The record's folder must hold every file but those in `others`, folders that the
/// caller names alike for the batch and for its finish. A batch first finishes the one before.
void WriteBatch(const Path& record, std::span<const FileChange> changes, std::span<const Path> others = {});
/// Completes the batch that `record` holds, if any, and deletes the record. A batch that was not recorded has changed
/// nothing. A record that does not read as one, or that names a file outside its folder and `others`, is deleted, and
/// throws FormatError.
void FinishBatch(const Path& record, std::span<const Path> others = {});

/// Adds to the end of a log, creating it and its folder. It does not wait for the disk.
void Append(const Path& path, std::string_view content);

void CreateFolder(const Path& folder);
void Move(const Path& from, const Path& to);
/// Deletes a file with its backup and whatever an interrupted write left of it. A missing file is no error.
void Delete(const Path& path);
/// Deletes all that is in a folder, but for the entry named `spared`. A symbolic link goes, and its target stays.
void DeleteContents(const Path& folder, std::string_view spared = {});

/// Waits for the writes under way; from then on, until the process ends, what is written below the folder is dropped.
void Seal(const Path& folder);

/// In UTC, exact to the tick where the file system allows.
DateTime LastWriteTime(const Path& path);
DateTime LastAccessTime(const Path& path);
void SetLastWriteTime(const Path& path, DateTime time);

}  // namespace Files
}  // namespace Kavento
