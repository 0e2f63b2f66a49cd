#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/types.h"

/// The engine's log. Safe on any thread.
namespace Kavento::Log {

enum class Level { Info, Warning, Error, Exception };

/// The message is written Escaped.
void Write(Level level, std::string_view message);
inline void Info(std::string_view message) { Write(Level::Info, message); }
inline void Warning(std::string_view message) { Write(Level::Warning, message); }
inline void Error(std::string_view message) { Write(Level::Error, message); }
void Exception(const std::exception_ptr& exception);

/// The text with its control characters, and the bytes that are no UTF-8, written as \xNN, but for line breaks and
/// tabs; a carriage return only stays before a line break. What quotes a file or a server into a message that is kept
/// as a C string, such as an exception's, escapes it first, as the message would end at a NUL.
std::string Escaped(std::string_view text);

/// Switched off, the log still writes errors and exceptions.
void SetEnabled(bool enabled);
bool IsEnabled();

/// Sends lines to `sink` in place of standard error; an empty sink restores that. It is called under a lock.
void SetSink(Action<Level, std::string_view> sink);

/// Runs code that the engine calls on the game's behalf: what it throws is logged, and the frame goes on.
template <class Function>
void Catching(Function&& function) {
  try {
    function();
  } catch (...) {
    Exception(std::current_exception());
  }
}

}  // namespace Kavento::Log
