#pragma once

#include <memory>

#include "engine/storage/nrbf.h"
#include "services/cloud/cloud_records.h"
#include "shell/debug/debug_manager.h"

namespace Kavento::Faceton {

/// The model in a record. Null when the record is empty and, after a report, when it is damaged or holds another type.
template <class Model>
std::shared_ptr<Model> Deserialize(const CloudRecord& record) {
  if (record.Data.empty()) return nullptr;
  try {
    return std::make_shared<Model>(FromNrbf<Model>(record.Data));
  } catch (const FormatError& error) {
    DebugManager::LogException(error);
    return nullptr;
  }
}

}  // namespace Kavento::Faceton
