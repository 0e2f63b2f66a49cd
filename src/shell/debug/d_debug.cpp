/*
 * Sends messages at or above a threshold to the engine's log. The three text functions share one
 * sender, which tags the message and cuts it when it is long, then calls the sink once for each
 * piece. An exception takes a shorter path: its text goes straight to the log, untagged and uncut.
 */
#include "shell/debug/d_debug.h"

#include "engine/core/application.h"
#include "engine/core/log.h"

namespace Kavento::Faceton::DDebug {

std::string Tag() { return fmt::format("[{}] ", Application::kProductName); }

void Log(std::string_view message) {
  if (LogLevelType <= LogLevel::Debug) SendLogWithSplitLongMessage(Log::Info, message);
}

void LogWarning(std::string_view message) {
  if (LogLevelType <= LogLevel::Warning) SendLogWithSplitLongMessage(Log::Warning, message);
}

void LogError(std::string_view message) {
  if (LogLevelType <= LogLevel::Error) SendLogWithSplitLongMessage(Log::Error, message);
}

void LogException(const std::exception& exception) {
  if (LogLevelType <= LogLevel::Error) Log::Write(Log::Level::Exception, exception.what());
}

std::vector<std::string_view> GetSplitLongLog(std::string_view message) {
  // An empty message still yields one empty piece. The pieces are views into the message, so they
  // must not outlive it.
  std::vector<std::string_view> pieces{message.substr(0, LOG_SIZE)};
  for (size_t start = LOG_SIZE; start < message.size(); start += LOG_SIZE)
    pieces.push_back(message.substr(start, LOG_SIZE));
  return pieces;
}

void SendLogWithSplitLongMessage(const Action<std::string_view>& logSender, std::string_view message) {
  if (!logSender) return;
  const auto pieces = GetSplitLongLog(message);
  if (pieces.size() == 1) return logSender(Tag().append(message));
  // 120,000 characters go out as 1/3 and 2/3 with 50,000 each, then 3/3 with 20,000.
  for (size_t i = 0; i < pieces.size(); ++i)
    logSender(fmt::format("{0} {1}/{2} {3}", Tag(), i + 1, pieces.size(), pieces[i]));
}

}  // namespace Kavento::Faceton::DDebug
