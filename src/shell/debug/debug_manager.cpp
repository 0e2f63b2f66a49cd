/*
 * Writes log lines, and queues exception reports until the crash reporter can take them. A report
 * is first stored under a mutex, then a send is tried; setting the ready flag tries the same send
 * again. The send moves itself to the main thread before it looks up the reporter.
 */
#include "shell/debug/debug_manager.h"

#include <mutex>
#include <thread>

#include "engine/core/injected.h"
#include "engine/core/log.h"
#include "engine/core/workers.h"
#include "engine/scene/game_object.h"
#include "engine/scene/runtime.h"
#include "platform/firebase.h"
#include "shell/debug/debug_mode_manager.h"

namespace Kavento::Faceton::DebugManager {
namespace {

// Taken during static initialization, so this code has to be loaded by the main thread.
const std::thread::id mainThread = std::this_thread::get_id();
std::atomic<bool> initializedAnalytics = false;
std::mutex reportsMutex;
// Guarded by reportsMutex.
std::vector<std::string> waitingReports;

void Write(Log::Level level, std::string_view message, const GameObject* context) {
  Log::Write(level, context ? fmt::format("{} ({})", message, context->Path()) : message);
}

// Swaps the list for an empty one, so no lock is held while reports are sent and no report is
// taken twice.
std::vector<std::string> TakeWaitingReports() {
  const std::lock_guard lock(reportsMutex);
  return std::exchange(waitingReports, {});
}

void SendWaitingReports() {
  if (!initializedAnalytics) return;
  // Posts the function, not the reports: flag and list are read afresh on the main thread, so a
  // reset in between leaves nothing to send.
  if (std::this_thread::get_id() != mainThread) return MainThread::Post(SendWaitingReports);
  Crashlytics* const crashlytics = Injected<Crashlytics>();
  // Returning before the list is taken keeps the reports queued.
  if (!crashlytics) return;
  for (const std::string& report : TakeWaitingReports()) Log::Catching([&] { crashlytics->LogException(report); });
}

/// Each game waits for its own crash reporter, and starts with the logging gate closed.
[[maybe_unused]] const bool kForgottenByEachGame = (Runtime::AddFreshStart([] {
                                                      initializedAnalytics = false;
                                                      TakeWaitingReports();
                                                      DebugModeManager::SetDebug(false);
                                                      DebugModeManager::EnableLoggingInRC = false;
                                                    }),
                                                    true);

}  // namespace

void Log(std::string_view message, const GameObject* context) {
  if (DebugModeManager::isEnableLogging()) Write(Log::Level::Info, message, context);
}

void LogWarning(std::string_view message, const GameObject* context) {
  if (DebugModeManager::isEnableLogging()) Write(Log::Level::Warning, message, context);
}

void LogError(std::string_view message, const GameObject* context) { Write(Log::Level::Error, message, context); }

void LogException(const std::exception& exception, const GameObject* context) {
  Write(Log::Level::Exception, exception.what(), context);
  LogCrashlytics(exception);
}

void LogException(const std::exception_ptr& exception, const GameObject* context) {
  // Rethrowing a null pointer is undefined, so it is ignored here.
  if (!exception) return;
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& error) {
    LogException(error, context);
  } catch (...) {
    LogException(std::runtime_error("unknown"), context);
  }
}

void LogCrashlytics(const std::exception& exception) {
  {
    // A report is the source, the message and the stack trace between blanks; our exceptions carry the message alone.
    const std::lock_guard lock(reportsMutex);
    waitingReports.push_back(fmt::format(" {} ", exception.what()));
  }
  // Must stay outside the block above: on the main thread this can lock reportsMutex again, and a
  // std::mutex is not recursive.
  SendWaitingReports();
}

bool InitializedAnalytics() { return initializedAnalytics; }

void SetInitializedAnalytics(bool initialized) {
  // The flag comes first, as the send returns at once while it is false.
  initializedAnalytics = initialized;
  SendWaitingReports();
}

}  // namespace Kavento::Faceton::DebugManager
