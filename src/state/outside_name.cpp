/*
 * Builds a path from a folder and a name, logging the names that PathInFolder refuses.
 */
#include "state/outside_name.h"

#include "shell/debug/debug_manager.h"

namespace Kavento::Faceton {

std::optional<Path> CheckedPath(const Path& folder, std::string_view name) {
  auto path = PathInFolder(folder, name);
  // The {:?} format quotes and escapes the name, so control characters in it cannot garble the
  // log.
  if (!path) DebugManager::LogErrorFormat("Refused the file name {:?}", name);
  return path;
}

}  // namespace Kavento::Faceton
