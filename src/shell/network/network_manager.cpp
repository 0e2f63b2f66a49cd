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

[[maybe_unused]] const bool kNoErrorYetInEachGame =
    (Runtime::AddFreshStart([] { NetworkManager::IsHaveNetworkError = false; }), true);

}  // namespace

Routine NetworkManager::GetRequestCoroutine(std::string url, Action<const HttpResponse*> callback, int timeout,
                                            bool waitFrameBeforeDispose, bool setNetworkError) {
  url = WithoutDoubledSlash(url);
  const auto transfer = Inject<HttpClient>().Send({.Url = url, .Timeout = static_cast<float>(std::max(timeout, 0))});
  co_await WaitUntil([&] { return transfer->IsDone(); }, timeout);
  transfer->Abort();

  const HttpResponse& response = transfer->Response();
  const bool failed = response.Result == HttpResult::ConnectionError || response.Result == HttpResult::ProtocolError;
  if (failed && setNetworkError) IsHaveNetworkError = true;
  if (response.IsUntrusted) DebugManager::LogError(fmt::format("Refused {}: {}", url, response.Error));
  if (callback) callback(failed ? nullptr : &response);
  if (waitFrameBeforeDispose) co_await NextFrame();
}

Routine NetworkManager::GetFileRequestCoroutine(std::string url, Action<std::optional<Bytes>> callback, int timeout) {
  std::optional<Bytes> body;
  const auto keepBody = [&body](const HttpResponse* response) {
    if (response && IsFile(*response)) body = response->Body;
  };
  co_await GetRequestCoroutine(std::move(url), keepBody, timeout, true);
  if (callback) callback(std::move(body));
}

}  // namespace Kavento::Faceton
