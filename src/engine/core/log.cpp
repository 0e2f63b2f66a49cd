#include "engine/core/log.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>

namespace Kavento::Log {
namespace {

constexpr const char* kPrefixes[] = {"", "warning: ", "error: ", "exception: "};

/// The length of the well-formed UTF-8 sequence that begins at `at`, or 0.
size_t SequenceLength(std::string_view text, size_t at) {
  const auto byte = static_cast<unsigned char>(text[at]);
  const size_t length = byte < 0x80 ? 1 : byte < 0xc2 ? 0 : byte < 0xe0 ? 2 : byte < 0xf0 ? 3 : byte < 0xf5 ? 4 : 0;
  if (length == 0 || at + length > text.size()) return 0;
  for (size_t next = at + 1; next < at + length; ++next) {
    if ((static_cast<unsigned char>(text[next]) & 0xc0) != 0x80) return 0;
  }
  return length;
}

std::atomic<bool> enabled = true;
std::recursive_mutex sinkMutex;
Action<Level, std::string_view> sink;

}  // namespace

// A line may quote a file or a server, whose control characters a terminal would take as commands: to move the
// cursor, change colours or retitle the window. Line breaks and tabs stay, as the game's own lines have them.
std::string Escaped(std::string_view message) {
  std::string line;
  line.reserve(message.size());
  for (size_t at = 0; at < message.size();) {
    const size_t length = SequenceLength(message, at);
    const auto byte = static_cast<unsigned char>(message[at]);
    const bool isLayout = byte == '\n' || byte == '\t' || (byte == '\r' && message.substr(at + 1, 1) == "\n");
    // C1 controls are the code points 0x80 to 0x9f, encoded as 0xc2 and the point itself.
    const bool isControl = length == 1
                               ? (byte < 0x20 || byte == 0x7f) && !isLayout
                               : length == 2 && byte == 0xc2 && static_cast<unsigned char>(message[at + 1]) < 0xa0;
    if (length == 0 || isControl) {
      for (size_t end = at + std::max<size_t>(length, 1); at < end; ++at) {
        line += fmt::format("\\x{:02x}", static_cast<unsigned char>(message[at]));
      }
      continue;
    }
    line.append(message.substr(at, length));
    at += length;
  }
  return line;
}

void Write(Level level, std::string_view message) {
  if (!enabled && level < Level::Error) return;
  const std::string line = Escaped(message);
  const std::lock_guard lock(sinkMutex);
  if (sink) {
    sink(level, line);
  } else {
    std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<int>(level)], line.c_str());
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
