#pragma once

#include <optional>

#include "engine/core/routine.h"
#include "engine/core/workers.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/storage/json_record.h"
#include "engine/storage/nrbf.h"
#include "state/game_enums.h"
#include "state/models/data_model.h"
#include "state/saves/streaming_config.h"

namespace Kavento::Faceton {

/// Names a save file. The name may come from outside: one that is not a plain file name fails, and is logged.
struct SaveFile {
  SaveFile(std::string_view name, GameEnums::GameConfigs folder = GameEnums::GameConfigs::data_path,
           std::string subfolder = {})
      : Name(name), Folder(folder), Subfolder(std::move(subfolder)) {}

  std::string Name;
  GameEnums::GameConfigs Folder;
  std::string Subfolder;
};

/// A file to be saved, and what makes its content on a worker; a deletion has nothing to make it.
struct SaveDraft {
  static SaveDraft Deletion(SaveFile file) { return {std::move(file), nullptr}; }

  SaveFile File;
  std::function<Bytes()> MakeContent;
};

enum class SaveSource { None, Saved, Backup, Shipped };

/// A record, null when none was found, and which of its copies it came from.
template <class Record>
struct Loaded {
  std::shared_ptr<Record> Value;
  SaveSource Source = SaveSource::None;
};

/// Writes records so that no crash leaves half a file, and reads them back from the best copy there is.
/// RuntimeGameConfig owns it. Reading is done on workers.
class SaveFiles : public Object {
 public:
  /// In the data folder: the record of a save that is landing, which the next start finishes after a kill.
  static constexpr std::string_view kBatchRecord = Folders::kBatchRecord;

  /// The file in the data folder; nothing for a name that is not a plain one.
  static std::optional<Path> GetLocalPath(const SaveFile& file);

  /// Replaces the file and keeps its previous version as a backup, unless that version did not load and the backup did.
  /// A failure is logged and leaves the file as it was; the write is then pending (see Save).
  template <class Record>
  static bool SaveObject(const SaveFile& file, const Record& record) {
    return WriteFile(file, ToNrbf(record));
  }
  /// The write of one file that SaveObject makes.
  static bool WriteFile(const SaveFile& file, ByteView content);
  /// The same for a text, which must have two bytes at least. With `async`, it does not wait for the write.
  static void SaveText(const SaveFile& file, std::string text, bool async);
  /// Changes the files as one: a kill at any moment leaves, at the next start, either all of them changed or none. A
  /// file that already holds its content keeps its backup. When that fails, the changes stay pending with their
  /// content until a later save lands them: one that changes any of their files takes them all in, and otherwise each
  /// save whose own changes landed tries the pending ones again, those of each earlier save together, newest first.
  /// True when the changes of this save landed; with none, it only tries the pending ones.
  static bool Save(std::vector<SaveDraft> drafts);
  /// As Save, and what the settings store holds unsaved lands in the same batch; once it has, the store counts as
  /// saved. When the batch fails, the store keeps it to write at its own next save, so that no older copy of the store
  /// lands after a newer one.
  static bool SaveWithSettings(std::vector<SaveDraft> drafts);
  /// The same on a worker. Whatever next reads, writes or deletes a save file waits for it.
  static void SaveInBackground(std::vector<SaveDraft> drafts);
  /// Deletes the file and its backup, as a save of its own.
  static bool Delete(const SaveFile& file);
  /// Whether the file or its backup is there, readable or not, in any folder that LoadSaved looks in.
  static bool IsOnDisk(const SaveFile& file);
  /// Names a file that could not be read, with the reason: one that does not hold what it should is damaged. One that
  /// is there and does not open is whole, and held as it is (Files::Hold): the player is told of it once, and its
  /// saves wait.
  static void ReportUnreadable(const Path& path, const std::exception& error);
  /// The texts have loaded: from now on the player is told of such files, those held so far first.
  static void StartTellingUnreadable();

  /// Tries the player's copies, and then the shipped default.
  template <class Record>
  Routine LoadAsync(SaveFile file, Loaded<Record>& loaded) {
    co_await LoadSaved(file, loaded);
    if (!loaded.Value) co_await LoadShipped(file, loaded);
  }

  /// Tries the file and then its backup: in the data folder, and then where that folder was at the last save.
  /// A write that is pending holds what the file would have, which comes before every copy on disk, and a deletion
  /// that is pending leaves none.
  template <class Record>
  Routine LoadSaved(SaveFile file, Loaded<Record>& loaded) {
    if (std::optional<PendingChange> pending = FindPending(file)) {
      if (!pending->Content) co_return;
      co_await LoadContentAsync(std::move(*pending->Content), loaded.Value);
      if (loaded.Value) loaded.Source = SaveSource::Saved;
      if (loaded.Value) co_return;
    }
    for (const Copy& copy : SavedCopies(file)) {
      co_await LoadFileAsync(copy.File, &ReadSaved<Record>, loaded.Value);
      if (!loaded.Value) continue;
      loaded.Source = copy.Source;
      NoteLoaded(file, copy);
      co_return;
    }
  }

  template <class Record>
  Routine LoadShipped(SaveFile file, Loaded<Record>& loaded) {
    if (const auto path = ShippedDefault(file)) co_await LoadFileAsync(*path, &ReadShipped<Record>, loaded.Value);
    if (loaded.Value) loaded.Source = SaveSource::Shipped;
  }

 private:
  struct Copy {
    Path File;
    SaveSource Source;
  };
  /// The content that a pending change is to give its file, none for a deletion.
  struct PendingChange {
    std::optional<Bytes> Content;
  };

  template <class Record>
  static std::shared_ptr<Record> ParseSaved(ByteView content) {
    auto record = std::make_shared<Record>(FromNrbf<Record>(content));
    if constexpr (std::derived_from<Record, DataModel>) {
      if (!record->CheckValid()) return nullptr;
    }
    return record;
  }

  template <class Record>
  static std::shared_ptr<Record> ReadSaved(const Path& path) {
    return ParseSaved<Record>(Files::ReadOrHold(path));
  }

  template <class Record>
  static std::shared_ptr<Record> ReadShipped(const Path& path) {
    auto record = ParseJson<Record>(Files::ReadText(path), JsonMode::Lenient);
    return record ? std::make_shared<Record>(std::move(*record)) : nullptr;
  }

  template <class Record>
  static Routine LoadFileAsync(Path path, std::shared_ptr<Record> (*read)(const Path&),
                               std::shared_ptr<Record>& record) {
    try {
      record = co_await RunOnWorker([path, read] { return read(path); });
    } catch (const std::exception& error) {
      ReportUnreadable(path, error);
    }
  }

  template <class Record>
  static Routine LoadContentAsync(Bytes content, std::shared_ptr<Record>& record) {
    try {
      record = co_await RunOnWorker([content = std::move(content)] { return ParseSaved<Record>(content); });
    } catch (const std::exception& error) {
      ReportUnparsed(error);
    }
  }

  static std::optional<PendingChange> FindPending(const SaveFile& file);
  static std::vector<Copy> SavedCopies(const SaveFile& file);
  std::optional<Path> ShippedDefault(const SaveFile& file);
  /// A backup that had to stand in for its file stays the backup at the next write, which replaces the file alone.
  static void NoteLoaded(const SaveFile& file, const Copy& copy);
  static void ReportUnparsed(const std::exception& error);

  std::optional<StreamingConfig> _streamingConfig;
};

}  // namespace Kavento::Faceton
