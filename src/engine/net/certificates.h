#pragma once

#include <filesystem>

namespace Kavento {

/// Whether the file holds at least one certificate in PEM form, read as the HTTP client reads a list of authorities to
/// trust. A file without one would make every https request fail.
bool HoldsCertificates(const std::filesystem::path& file);

}  // namespace Kavento
