#pragma once

#include <chrono>
#include <string>

namespace Kavento {

/// Sends one echo request to an IPv4 address and blocks until its reply or the time-out, so it is work for a worker.
/// False too when the request cannot be sent.
bool Ping(const std::string& address, std::chrono::milliseconds timeout);

}  // namespace Kavento
