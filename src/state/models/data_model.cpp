/*
 * Compares a table's version with the server's to decide on a download.
 */
#include "state/models/data_model.h"

#include "shell/debug/debug_mode_manager.h"

namespace Kavento::Faceton {

bool DBModel::NeedUpdate(std::int64_t version) {
  // Holding 5 when the server has 4 means a download in debug builds only.
  return DebugModeManager::isDebugBuild() ? Timestamp != version : Timestamp < version;
}

}  // namespace Kavento::Faceton
