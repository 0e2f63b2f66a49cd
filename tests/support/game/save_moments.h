#pragma once

#include <optional>

#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/nrbf.h"
#include "support/faulty_disk.h"
#include "support/temporary_folder.h"

namespace Kavento::Faceton {

/// While it records, keeps the records of a data folder, the settings store, and the batch of them that is landing, as
/// a kill at each step of the disk would leave them. A moment reads as the next start finds it.
class SaveMoments {
 public:
  explicit SaveMoments(const Folders& folders);

  /// Stops recording, and answers how many moments were kept.
  int Stop();
  /// The record as the next start after that moment reads it, once the batch that the kill cut short is finished; an
  /// absent file reads as a new record.
  template <class Record>
  Record Read(int moment) {
    const Path file = Finished(moment) / kRecords / Record::kFileName;
    return Files::Exists(file) ? FromNrbf<Record>(Files::Read(file)) : Record();
  }
  /// Whether the next start after that moment finds the record's file.
  template <class Record>
  bool Holds(int moment) {
    return Files::Exists(Finished(moment) / kRecords / Record::kFileName);
  }
  /// A text of the settings store as the next start after that moment reads it.
  std::string Setting(int moment, std::string_view key) {
    return KeyValueStore(Finished(moment) / kSettings).GetString(key);
  }
  int IntSetting(int moment, std::string_view key) { return KeyValueStore(Finished(moment) / kSettings).GetInt(key); }

 private:
  static constexpr std::string_view kRecords = "Data";
  static constexpr std::string_view kSettings = "settings";

  Path Finished(int moment);

  Path _data;
  Path _config;
  TemporaryFolder _copies;
  std::optional<FaultyDisk> _disk;
  int _count = 0;
};

}  // namespace Kavento::Faceton
