#pragma once

#include <fmt/format.h>

#include <memory>

#include "engine/storage/nrbf.h"
#include "services/cloud/cloud_records.h"
#include "state/files/storage_manager.h"

namespace Kavento::Faceton {

/// The model in the record of that name. Null when the record is empty and, after a report that names it, when it is
/// damaged or holds another type.
template <class Model>
std::shared_ptr<Model> Deserialize(std::string_view name, const CloudRecord& record) {
  if (record.Data.empty()) return nullptr;
  try {
    return std::make_shared<Model>(FromNrbf<Model>(record.Data));
  } catch (const FormatError& error) {
    StorageManager::ReportDamaged(fmt::format("{} in the cloud", name), error);
    return nullptr;
  }
}

}  // namespace Kavento::Faceton
