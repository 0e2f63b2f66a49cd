#pragma once

#include <fmt/format.h>

#include <exception>
#include <string_view>

#include "shell/debug/debug_mode_manager.h"

namespace Kavento {
class GameObject;
}

/// The game's log. Information and warnings are written only while DebugModeManager::isEnableLogging(); errors and
/// exceptions always are. Safe on any thread, as long as no context is given.
namespace Kavento::Faceton::DebugManager {

/// The line names its `context`, the object that it is about.
void Log(std::string_view message, const GameObject* context = nullptr);
void LogWarning(std::string_view message, const GameObject* context = nullptr);
void LogError(std::string_view message, const GameObject* context = nullptr);

/// Writes the exception, and reports it to the crash reporter.
void LogException(const std::exception& exception, const GameObject* context = nullptr);
void LogException(const std::exception_ptr& exception, const GameObject* context = nullptr);

/// Reports without writing. Reports wait, in order, until the crash reporter is ready.
void LogCrashlytics(const std::exception& exception);
bool InitializedAnalytics();
void SetInitializedAnalytics(bool initialized);

template <class... Args>
void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
  if (DebugModeManager::isEnableLogging()) Log(fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarningFormat(fmt::format_string<Args...> format, Args&&... args) {
  if (DebugModeManager::isEnableLogging()) LogWarning(fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
  LogError(fmt::format(format, std::forward<Args>(args)...));
}

/// Writes the text as an error, and reports the exception.
template <class... Args>
void LogExceptionFormat(const std::exception& exception, fmt::format_string<Args...> format, Args&&... args) {
  LogErrorFormat(format, std::forward<Args>(args)...);
  LogCrashlytics(exception);
}

}  // namespace Kavento::Faceton::DebugManager
