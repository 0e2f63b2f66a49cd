#pragma once

#include <string>
#include <string_view>

namespace Kavento {

/// Percent-encodes all but letters, digits and "-._~"; a space becomes "%20".
std::string EscapeUrl(std::string_view text);

}  // namespace Kavento
