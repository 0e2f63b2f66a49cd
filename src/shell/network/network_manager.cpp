#include "shell/network/network_manager.h"

#include "engine/core/injected.h"
#include "engine/core/string_utils.h"
#include "engine/net/http_client.h"
#include "engine/scene/runtime.h"
#include "shell/debug/debug_manager.h"

namespace Kavento::Faceton {
namespace {

/// A server's base may end with the slash that the document path starts with.
std::string WithoutDoubledSlash(std::string_view url) {
  return ReplaceAll(ReplaceAll(url, "//db/", "/db/"), "//db_test/", "/db_test/");
}

bool IsFile(const HttpResponse& response) {
  const std::string contentType = ToLowerAscii(response.Header("Content-Type").value_or(""));
  return response.Succeeded() && !response.Headers.empty() && contentType.find("charset") == contentType.npos;
}

/// What each address last failed with, so that asking it again to the same end is not told again.
std::unordered_map<std::string, std::string> lastFailures;

[[maybe_unused]] const bool kNoErrorYetInEachGame = (Runtime::AddFreshStart([] {
                                                       NetworkManager::IsHaveNetworkError = false;
                                                       lastFailures.clear();
                                                     }),
                                                     true);

/// Why a response that arrived is of no use to the caller; nothing when it is.
using Judge = std::optional<std::string> (*)(const HttpResponse&);

std::optional<std::string> AnyAnswer(const HttpResponse&) { return std::nullopt; }

std::optional<std::string> JudgeFile(const HttpResponse& response) {
  // An empty file is named as damaged where its content is read, as every damaged file is.
  if (IsFile(response)) return std::nullopt;
  return fmt::format("It answered with {}, not a file", response.Header("Content-Type").value_or("no headers"));
}

/// Logs a failure once, however often the same request fails again in the same way.
void Tell(const std::string& url, const HttpResponse& response, Judge judge) {
  const std::optional<std::string> reason = response.Succeeded() ? judge(response) : response.Error;
  if (!reason) {
    lastFailures.erase(url);
    return;
  }
  const std::string line = fmt::format("{} {}: {}", response.IsUntrusted ? "Refused" : "Could not get", url, *reason);
  const auto [last, isFirst] = lastFailures.try_emplace(url, line);
  if (!isFirst && std::exchange(last->second, line) == line) return;
  DebugManager::LogError(line);
}

Routine CoGet(std::string url, Action<const HttpResponse*> callback, int timeout, bool waitFrameBeforeDispose,
              bool setNetworkError, Judge judge) {
  url = WithoutDoubledSlash(url);
  const auto transfer = Inject<HttpClient>().Send({.Url = url, .Timeout = static_cast<float>(std::max(timeout, 0))});
  co_await WaitUntil([&] { return transfer->IsDone(); }, timeout);
  transfer->TimeOut();

  const HttpResponse& response = transfer->Response();
  const bool failed = response.Result == HttpResult::ConnectionError || response.Result == HttpResult::ProtocolError;
  if (failed && setNetworkError) NetworkManager::IsHaveNetworkError = true;
  Tell(url, response, judge);
  if (callback) callback(failed ? nullptr : &response);
  if (waitFrameBeforeDispose) co_await NextFrame();
}

}  // namespace

Routine NetworkManager::GetRequestCoroutine(std::string url, Action<const HttpResponse*> callback, int timeout,
                                            bool waitFrameBeforeDispose, bool setNetworkError) {
  return CoGet(std::move(url), std::move(callback), timeout, waitFrameBeforeDispose, setNetworkError, AnyAnswer);
}

Routine NetworkManager::GetFileRequestCoroutine(std::string url, Action<std::optional<Bytes>> callback, int timeout) {
  std::optional<Bytes> body;
  const auto keepBody = [&body](const HttpResponse* response) {
    if (response && IsFile(*response)) body = response->Body;
  };
  co_await CoGet(std::move(url), keepBody, timeout, true, false, JudgeFile);
  if (callback) callback(std::move(body));
}

}  // namespace Kavento::Faceton
