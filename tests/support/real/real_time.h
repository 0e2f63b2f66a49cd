#pragma once

#include <chrono>
#include <functional>
#include <string_view>

namespace Kavento {

/// Only a failing test waits this long, so it can be generous to a busy machine.
inline constexpr std::chrono::seconds kRealPatience{120};

/// Polls, on the machine's clock, for something that another process brings about.
bool HappensWithin(std::chrono::seconds patience, const std::function<bool()>& condition);
/// Throws when it does not happen.
void Await(std::string_view what, const std::function<bool()>& condition);

}  // namespace Kavento
