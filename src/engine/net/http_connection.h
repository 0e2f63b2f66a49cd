#pragma once

#include <array>
#include <chrono>
#include <memory>

#include "engine/net/http_message.h"

struct curl_slist;

namespace Kavento {

class LazyLibrary;
struct CurlFunctions;

/// libcurl, which is opened ahead of the first request. Without it every request fails as if there were no network,
/// with the reason.
LazyLibrary& CurlLibrary();

/// libcurl's multi handle: the sockets of all requests. Shared by the client and its connections, which may outlive it.
class HttpConnectionPool {
 public:
  HttpConnectionPool();
  HttpConnectionPool(const HttpConnectionPool&) = delete;
  HttpConnectionPool& operator=(const HttpConnectionPool&) = delete;
  ~HttpConnectionPool();

  /// Moves what can be moved without waiting.
  void Pump();
  void WaitForActivity(std::chrono::milliseconds longest);

 private:
  friend class HttpConnection;

  /// Null without libcurl.
  const CurlFunctions* _curl;
  void* _multi = nullptr;
};

/// libcurl's side of one transfer, which owns it.
class HttpConnection {
 public:
  static constexpr size_t kErrorTextSize = 256;

  /// `authorities`, a PEM file, is trusted beside the system's certificate authorities.
  HttpConnection(std::shared_ptr<HttpConnectionPool> pool, HttpRequest request, std::string authorities = {});
  HttpConnection(const HttpConnection&) = delete;
  HttpConnection& operator=(const HttpConnection&) = delete;
  ~HttpConnection();

  void Open();
  /// Ends it without asking anyone.
  void Refuse(std::string reason);

  bool HasEnded() const { return _ending.has_value(); }
  HttpResponse TakeResponse() { return std::move(*_ending); }
  HttpResponse Failure(HttpResult result, std::string error) const;
  /// Says how far it got: whether the server was ever reached, and whether it stalled in the middle of its answer.
  HttpResponse TimedOut() const;

 private:
  friend class HttpConnectionPool;

  static size_t Receive(char* data, size_t size, size_t count, void* connection);

  void SetOptions();
  void End(int curlCode);
  int Status() const;
  HttpFields Headers() const;

  std::shared_ptr<HttpConnectionPool> _pool;
  const CurlFunctions* _curl;
  HttpRequest _request;
  std::string _authorities;
  void* _easy;
  /// libcurl's own words on a failure, which say more than its code.
  std::array<char, kErrorTextSize> _errorText{};
  curl_slist* _headers = nullptr;
  Bytes _body;
  std::optional<HttpResponse> _ending;
};

}  // namespace Kavento
