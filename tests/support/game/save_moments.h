#pragma once

#include <optional>

#include "engine/storage/files.h"
#include "engine/storage/nrbf.h"
#include "support/faulty_disk.h"
#include "support/temporary_folder.h"

namespace Kavento::Faceton {

/// While it records, keeps the records of a data folder, and the batch of them that is landing, as a kill at each step
/// of the disk would leave them. A moment reads as the next start finds it.
class SaveMoments {
 public:
  explicit SaveMoments(Path data);

  /// Stops recording, and answers how many moments were kept.
  int Stop();
  /// The record as the next start after that moment reads it, once the batch that the kill cut short is finished; an
  /// absent file reads as a new record.
  template <class Record>
  Record Read(int moment) {
    const Path file = Finished(moment) / "Data" / Record::kFileName;
    return Files::Exists(file) ? FromNrbf<Record>(Files::Read(file)) : Record();
  }

 private:
  Path Finished(int moment);

  Path _data;
  TemporaryFolder _copies;
  std::optional<FaultyDisk> _disk;
  int _count = 0;
};

}  // namespace Kavento::Faceton
