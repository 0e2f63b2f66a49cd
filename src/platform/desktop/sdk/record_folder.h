#pragma once

#include "engine/storage/files.h"
#include "platform/saved_games.h"

namespace Kavento {

/// Saved games as files, a line of JSON followed by the content. A record's name is in that line, so the extra copy
/// that a file-sync tool leaves after a conflict is recognised under any file name that ends in ".record".
/// A value that any thread may use; whatever fails throws FileError.
class RecordFolder {
 public:
  explicit RecordFolder(Path folder) : _folder(std::move(folder)) {}

  /// Of copies in conflict, the one played longest. A file whose header is damaged is logged, as is anything else, such
  /// as a folder, that has a record's name.
  std::vector<SavedGameMetadata> List() const;
  /// Keeps that copy alone, or creates an empty record.
  SavedGameMetadata Open(const std::string& name) const;
  Bytes Read(const std::string& name) const;
  void Write(const SavedGameMetadata& record, ByteView content) const;
  void Delete(const std::string& name) const;

  Path FileOf(const std::string& name) const;

 private:
  struct Copy {
    Path File;
    SavedGameMetadata Metadata;
    bool IsDamaged = false;
  };

  /// The one played longest first.
  std::vector<Copy> Copies() const;
  void NameWhatIsNoRecord() const;

  Path _folder;
};

}  // namespace Kavento
