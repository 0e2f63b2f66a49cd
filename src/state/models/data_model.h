#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/types.h"
#include "engine/storage/record.h"

namespace Kavento::Faceton {

/// Records by key, in the order of their adding. None of them is null.
template <class Record>
using RecordMap = OrderedMap<std::string, std::shared_ptr<Record>>;

template <class Record>
std::shared_ptr<Record> FindRecord(const RecordMap<Record>& records, const std::string& key) {
  const auto found = records.find(key);
  return found == records.end() ? nullptr : found->second;
}

/// A record with a save file of its own. It is shared, as a sync may replace it while a screen still shows it.
struct DataModel {
  virtual ~DataModel() = default;

  /// A record that fails this is neither loaded nor stored.
  virtual bool CheckValid() const { return true; }
};

/// A table that comes from the content servers.
struct DBModel : DataModel {
  /// Whether the table must be downloaded when the server has that version of it.
  virtual bool NeedUpdate(std::int64_t version);
  /// Whether the sync waits for that download.
  virtual bool NeedWaiting() const { return true; }

  void SetTimestamp(std::int64_t version) { Timestamp = version; }

  /// The version of the table that this record holds.
  std::int64_t Timestamp = 0;

  RECORD(DBModel, (), Timestamp)
};

}  // namespace Kavento::Faceton
