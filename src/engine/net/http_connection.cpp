#include "engine/net/http_connection.h"

#include <curl/curl.h>

#include "engine/core/application.h"
#include "engine/core/string_utils.h"
#include "engine/net/url.h"

namespace Kavento {
namespace {

constexpr long kMaxRedirects = 8;
constexpr long kReceiveBufferSize = 64 * 1024;
constexpr int kFirstErrorStatus = 400;

std::string EncodeForm(const HttpFields& form) {
  std::vector<std::string> fields;
  for (const auto& [name, value] : form) fields.push_back(EscapeUrl(name) + '=' + EscapeUrl(value));
  return Join(fields, "&");
}

bool HasControlCharacters(std::string_view text) {
  return std::ranges::any_of(text, [](unsigned char letter) { return letter < ' '; });
}

/// A line break would start a header of its own, and a NUL would cut the address short.
bool IsWellFormed(const HttpRequest& request) {
  return !HasControlCharacters(request.Url) && std::ranges::none_of(request.Headers, [](const auto& header) {
    return HasControlCharacters(header.first + header.second);
  });
}

}  // namespace

HttpConnectionPool::HttpConnectionPool() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  _multi = curl_multi_init();
}

HttpConnectionPool::~HttpConnectionPool() { curl_multi_cleanup(_multi); }

void HttpConnectionPool::Pump() {
  int count = 0;
  curl_multi_perform(_multi, &count);
  while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
    void* connection = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &connection);
    static_cast<HttpConnection*>(connection)->End(message->data.result);
  }
}

void HttpConnectionPool::WaitForActivity(std::chrono::milliseconds longest) {
  curl_multi_poll(_multi, nullptr, 0, static_cast<int>(longest.count()), nullptr);
}

HttpConnection::HttpConnection(std::shared_ptr<HttpConnectionPool> pool, HttpRequest request, std::string authorities)
    : _pool(std::move(pool)),
      _request(std::move(request)),
      _authorities(std::move(authorities)),
      _easy(curl_easy_init()) {
  static_assert(kErrorTextSize >= CURL_ERROR_SIZE);
}

HttpConnection::~HttpConnection() {
  curl_multi_remove_handle(_pool->_multi, _easy);
  curl_easy_cleanup(_easy);
  curl_slist_free_all(_headers);
}

void HttpConnection::Open() {
  if (!IsWellFormed(_request)) return Refuse("The address or a header holds a control character");
  SetOptions();
  if (const CURLMcode code = curl_multi_add_handle(_pool->_multi, _easy)) Refuse(curl_multi_strerror(code));
}

void HttpConnection::SetOptions() {
  const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(_easy, option, value); };
  const bool isSecure = ToLowerAscii(_request.Url).starts_with("https:");
  for (const auto& [name, value] : _request.Headers) {
    _headers = curl_slist_append(_headers, fmt::format("{}: {}", name, value).c_str());
  }

  set(CURLOPT_URL, _request.Url.c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_REDIR_PROTOCOLS_STR, isSecure ? "https" : "http,https");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, kMaxRedirects);
  set(CURLOPT_HTTPHEADER, _headers);
  set(CURLOPT_USERAGENT, fmt::format("{}/{}", Application::kProductName, Application::Version()).c_str());
  set(CURLOPT_ACCEPT_ENCODING, "");
  if (_request.Form) set(CURLOPT_COPYPOSTFIELDS, EncodeForm(*_request.Form).c_str());

  set(CURLOPT_PRIVATE, this);
  set(CURLOPT_WRITEDATA, this);
  set(CURLOPT_WRITEFUNCTION, &Receive);
  set(CURLOPT_BUFFERSIZE, kReceiveBufferSize);
  set(CURLOPT_ERRORBUFFER, _errorText.data());
  // The folder of the system's authorities stays, so these come on top of them.
  if (!_authorities.empty()) set(CURLOPT_CAINFO, _authorities.c_str());
  set(CURLOPT_NOSIGNAL, 1L);
  // Otherwise abandoning a request would hold the frame until its name lookup has ended.
  set(CURLOPT_QUICK_EXIT, 1L);
}

size_t HttpConnection::Receive(char* data, size_t size, size_t count, void* connection) {
  auto& self = *static_cast<HttpConnection*>(connection);
  const ByteView piece(reinterpret_cast<const uint8_t*>(data), size * count);
  if (piece.size() > self._request.SizeLimit - self._body.size()) return CURL_WRITEFUNC_ERROR;
  self._body.insert(self._body.end(), piece.begin(), piece.end());
  return piece.size();
}

void HttpConnection::Refuse(std::string reason) { _ending = Failure(HttpResult::ConnectionError, std::move(reason)); }

void HttpConnection::End(int curlCode) {
  if (curlCode == CURLE_WRITE_ERROR) {
    _ending = Failure(HttpResult::DataProcessingError, fmt::format("The body is over {} bytes", _request.SizeLimit));
  } else if (curlCode != CURLE_OK) {
    const std::string_view detail(_errorText.data());
    _ending = Failure(HttpResult::ConnectionError,
                      detail.empty() ? curl_easy_strerror(static_cast<CURLcode>(curlCode)) : std::string(detail));
    _ending->IsUntrusted = curlCode == CURLE_PEER_FAILED_VERIFICATION;
  } else if (Status() >= kFirstErrorStatus) {
    _ending = Failure(HttpResult::ProtocolError, fmt::format("The server answered {}", Status()));
  } else {
    _ending = {.Result = HttpResult::Success, .Status = Status(), .Headers = Headers(), .Body = std::move(_body)};
  }
}

HttpResponse HttpConnection::Failure(HttpResult result, std::string error) const {
  return {.Result = result, .Status = Status(), .Error = std::move(error)};
}

HttpResponse HttpConnection::TimedOut() const {
  curl_off_t connectedAfter = 0;
  curl_easy_getinfo(_easy, CURLINFO_CONNECT_TIME_T, &connectedAfter);
  const std::string after = fmt::format("The request timed out after {:g} s", _request.Timeout);
  if (connectedAfter == 0) return Failure(HttpResult::ConnectionError, after + ", before the server took it");
  if (Status() == 0) return Failure(HttpResult::ConnectionError, after + ": the server took it but stalled");
  return Failure(HttpResult::ConnectionError,
                 fmt::format("{}: the server stalled after {} bytes of its answer", after, _body.size()));
}

int HttpConnection::Status() const {
  long status = 0;
  curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
  return static_cast<int>(status);
}

HttpFields HttpConnection::Headers() const {
  constexpr int kLastAnswer = -1;
  HttpFields headers;
  for (curl_header* header = nullptr; (header = curl_easy_nextheader(_easy, CURLH_HEADER, kLastAnswer, header));) {
    headers.emplace_back(header->name, header->value);
  }
  return headers;
}

}  // namespace Kavento
