#pragma once

#include <functional>

#include "engine/storage/files.h"
#include "platform/saved_games.h"

namespace Kavento {

/// Saved games as files, a line of JSON followed by the content. A record's name is in that line, so the extra copy
/// that a file-sync tool leaves after a conflict is recognised under any file name that ends in ".record".
/// A value that any thread may use; whatever fails throws FileError.
class RecordFolder {
 public:
  /// Throws FormatError, which says why, for content that does not decode as what a record of that name holds.
  using ContentCheck = std::function<void(const std::string& name, ByteView content)>;
  /// A file that is left as it is: one that cannot be read, or a copy that is damaged.
  struct Finding {
    std::string Line;
    /// The file that cannot be read, if that is what was found.
    Path Unreadable = {};
    /// The copy that is damaged and left beside its record, if that is what was found.
    Path DamagedCopy = {};
  };
  /// Hears of each finding, on any thread. Without it, they are logged.
  using FindingReport = std::function<void(Finding finding)>;

  explicit RecordFolder(Path folder, ContentCheck checkContent = {}, FindingReport report = {})
      : _folder(std::move(folder)), _checkContent(std::move(checkContent)), _report(std::move(report)) {}

  /// Of copies in conflict, the one that Open keeps. A file whose header or content is damaged is logged, as is
  /// anything else, such as a folder, that has a record's name.
  std::vector<SavedGameMetadata> List() const;
  /// Keeps the copy played longest that reads whole, once it has been read: it takes the record's place, and the other
  /// whole copies go. A copy that is damaged or cannot be read stays where it is, named; a record that cannot be read
  /// fails the open, so that nothing takes its place. Without any copy, creates an empty record.
  SavedGameMetadata Open(const std::string& name) const;
  Bytes Read(const std::string& name) const;
  /// Fails, rather than replace a record that is there and cannot be read.
  void Write(const SavedGameMetadata& record, ByteView content) const;
  void Delete(const std::string& name) const;

  Path FileOf(const std::string& name) const;
  /// Throws the FileError that says why no record can be kept in the folder, such as a file in its place.
  void CheckUsable() const;

 private:
  struct Copy {
    Path File;
    SavedGameMetadata Metadata;
    bool IsDamaged = false;
    /// Then it is damaged too, as far as this folder can tell, and counts as never played under its file's name.
    bool IsUnreadable = false;
  };

  /// Those of each name, the one played longest first.
  std::vector<Copy> Copies() const;
  /// Those of the name in the order in which Open prefers them: the whole ones by play, then the record if it is
  /// damaged. Opening, a damaged copy is named, and a record that cannot be read throws.
  std::vector<Copy> CopiesOf(const std::string& name, std::vector<Copy> copies, bool isOpening) const;
  /// Whether it reads whole and its content decodes.
  bool IsWhole(const Copy& copy, bool isLogged) const;
  void NameWhatIsNoRecord() const;
  void Report(Finding finding) const;

  Path _folder;
  ContentCheck _checkContent;
  FindingReport _report;
};

}  // namespace Kavento
