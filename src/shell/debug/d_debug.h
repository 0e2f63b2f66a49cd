#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/core/types.h"

/// A second log, filtered by level, that tags its lines and cuts very long ones into pieces. Silent until told.
namespace Kavento::Faceton::DDebug {

enum class LogLevel { Debug, Warning, Error, None };

inline constexpr size_t LOG_SIZE = 50'000;
inline LogLevel LogLevelType = LogLevel::None;

/// The product's name in square brackets, and a blank.
std::string Tag();

void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void LogException(const std::exception& exception);

template <class... Args>
void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
  Log(fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
  LogError(fmt::format(format, std::forward<Args>(args)...));
}

/// Pieces of LOG_SIZE at most; always one at least.
std::vector<std::string_view> GetSplitLongLog(std::string_view message);
void SendLogWithSplitLongMessage(const Action<std::string_view>& logSender, std::string_view message);

}  // namespace Kavento::Faceton::DDebug
