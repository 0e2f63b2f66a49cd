#pragma once

#include <optional>

#include "engine/storage/files.h"

namespace Kavento::Faceton {

/// The file of that name in a folder. A name that is not one plain file name is logged, and gives nothing.
std::optional<Path> CheckedPath(const Path& folder, std::string_view name);

}  // namespace Kavento::Faceton
