#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace Kavento::Log {
namespace {

constexpr const char* kPrefixes[] = {"", "warning: ", "error: ", "exception: "};

std::atomic<bool> enabled = true;
std::recursive_mutex sinkMutex;
Action<Level, std::string_view> sink;

}  // namespace

void Write(Level level, std::string_view message) {
  if (!enabled && level < Level::Error) return;
  const std::lock_guard lock(sinkMutex);
  if (sink) {
    sink(level, message);
  } else {
    std::fprintf(stderr, "%s%.*s\n", kPrefixes[static_cast<int>(level)], static_cast<int>(message.size()),
                 message.data());
  }
}

void Exception(const std::exception_ptr& exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& error) {
    Write(Level::Exception, error.what());
  } catch (...) {
    Write(Level::Exception, "unknown");
  }
}

void SetEnabled(bool value) { enabled = value; }

bool IsEnabled() { return enabled; }

void SetSink(Action<Level, std::string_view> value) {
  const std::lock_guard lock(sinkMutex);
  sink = std::move(value);
}

}  // namespace Kavento::Log
