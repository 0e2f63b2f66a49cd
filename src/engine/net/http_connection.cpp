/*
 * Runs each HTTP transfer on libcurl, whose functions are looked up at run time in a shared
 * library. Open hands a connection's easy handle to the pool's multi handle, and from then on the
 * transfer moves when Pump is called: libcurl passes pieces of the body to Receive, and Pump
 * passes the final code to End. Refuse and End both fill `_ending`, which HasEnded and
 * TakeResponse read. Without the library `_curl` is null, so Open refuses at once and the pool
 * does nothing.
 */
#include "engine/net/http_connection.h"

#include <curl/curl.h>

#include "engine/core/application.h"
#include "engine/core/shared_library.h"
#include "engine/core/string_utils.h"
#include "engine/net/url.h"

namespace Kavento {

// The types come from curl.h through decltype, which names the functions without calling them, so
// calls are checked against the header without linking to libcurl.
struct CurlFunctions {
  decltype(&curl_global_init) GlobalInit;
  decltype(&curl_multi_init) MultiInit;
  decltype(&curl_multi_cleanup) MultiCleanup;
  decltype(&curl_multi_add_handle) MultiAddHandle;
  decltype(&curl_multi_remove_handle) MultiRemoveHandle;
  decltype(&curl_multi_perform) MultiPerform;
  decltype(&curl_multi_poll) MultiPoll;
  decltype(&curl_multi_info_read) MultiInfoRead;
  decltype(&curl_multi_strerror) MultiStrerror;
  decltype(&curl_easy_init) EasyInit;
  decltype(&curl_easy_cleanup) EasyCleanup;
  decltype(&curl_easy_setopt) EasySetopt;
  decltype(&curl_easy_getinfo) EasyGetinfo;
  decltype(&curl_easy_nextheader) EasyNextheader;
  decltype(&curl_easy_strerror) EasyStrerror;
  decltype(&curl_slist_append) SlistAppend;
  decltype(&curl_slist_free_all) SlistFreeAll;
};

namespace {

/// Starting libcurl takes time of its own, which the opening thread takes as well.
CurlFunctions TakeCurl(const SharedLibrary& library) {
  const CurlFunctions curl{
      .GlobalInit = KAVENTO_LIBRARY_FUNCTION(library, curl_global_init),
      .MultiInit = KAVENTO_LIBRARY_FUNCTION(library, curl_multi_init),
      .MultiCleanup = KAVENTO_LIBRARY_FUNCTION(library, curl_multi_cleanup),
      .MultiAddHandle = KAVENTO_LIBRARY_FUNCTION(library, curl_multi_add_handle),
      .MultiRemoveHandle = KAVENTO_LIBRARY_FUNCTION(library, curl_multi_remove_handle),
      .MultiPerform = KAVENTO_LIBRARY_FUNCTION(library, curl_multi_perform),
      .MultiPoll = KAVENTO_LIBRARY_FUNCTION(library, curl_multi_poll),
      .MultiInfoRead = KAVENTO_LIBRARY_FUNCTION(library, curl_multi_info_read),
      .MultiStrerror = KAVENTO_LIBRARY_FUNCTION(library, curl_multi_strerror),
      .EasyInit = KAVENTO_LIBRARY_FUNCTION(library, curl_easy_init),
      .EasyCleanup = KAVENTO_LIBRARY_FUNCTION(library, curl_easy_cleanup),
      .EasySetopt = KAVENTO_LIBRARY_FUNCTION(library, curl_easy_setopt),
      .EasyGetinfo = KAVENTO_LIBRARY_FUNCTION(library, curl_easy_getinfo),
      .EasyNextheader = KAVENTO_LIBRARY_FUNCTION(library, curl_easy_nextheader),
      .EasyStrerror = KAVENTO_LIBRARY_FUNCTION(library, curl_easy_strerror),
      .SlistAppend = KAVENTO_LIBRARY_FUNCTION(library, curl_slist_append),
      .SlistFreeAll = KAVENTO_LIBRARY_FUNCTION(library, curl_slist_free_all),
  };
  // CURLE_OK is 0, so this branch is entered on failure only.
  if (const CURLcode code = curl.GlobalInit(CURL_GLOBAL_DEFAULT)) {
    throw std::runtime_error(fmt::format("Cannot start libcurl: {}", curl.EasyStrerror(code)));
  }
  return curl;
}

LibraryFunctions<CurlFunctions> curlLibrary(FACETON_CURL_LIBRARY, TakeCurl);

// Both are long because numeric options are read as a long from variadic arguments.
constexpr long kMaxRedirects = 8;
constexpr long kReceiveBufferSize = 64 * 1024;
constexpr int kFirstErrorStatus = 400;

// Both halves are escaped, so an '&' or '=' inside a value cannot pass for a separator: {"a b",
// "1&2"} becomes "a%20b=1%262".
std::string EncodeForm(const HttpFields& form) {
  std::vector<std::string> fields;
  for (const auto& [name, value] : form) fields.push_back(EscapeUrl(name) + '=' + EscapeUrl(value));
  return Join(fields, "&");
}

// The letter is taken as unsigned, since where char is signed the bytes of UTF-8 text from 0x80 up
// would be negative and count as control characters. A tab counts as one.
bool HasControlCharacters(std::string_view text) {
  return std::ranges::any_of(text, [](unsigned char letter) { return letter < ' '; });
}

/// A line break would start a header of its own, and a NUL would cut the address short.
bool IsWellFormed(const HttpRequest& request) {
  // The form needs no check here, as EscapeUrl turns a line feed in it into "%0A".
  return !HasControlCharacters(request.Url) && std::ranges::none_of(request.Headers, [](const auto& header) {
    return HasControlCharacters(header.first + header.second);
  });
}

}  // namespace

LazyLibrary& CurlLibrary() { return curlLibrary; }

HttpConnectionPool::HttpConnectionPool() : _curl(curlLibrary.Get()) {
  if (_curl) _multi = _curl->MultiInit();
}

// Each connection holds a share of the pool and takes its handle out before letting go of it, so
// the multi handle is empty by now.
HttpConnectionPool::~HttpConnectionPool() {
  if (_curl) _curl->MultiCleanup(_multi);
}

void HttpConnectionPool::Pump() {
  if (!_curl) return;
  int count = 0;
  // `count` is first the number of running transfers, then that of waiting messages. Neither is
  // used.
  _curl->MultiPerform(_multi, &count);
  while (const CURLMsg* message = _curl->MultiInfoRead(_multi, &count)) {
    // This is the `this` that SetOptions stored, which is why a connection must stay at one
    // address. End only records the outcome and leaves the handle in place, so the message stays
    // valid while it is read.
    void* connection = nullptr;
    _curl->EasyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &connection);
    static_cast<HttpConnection*>(connection)->End(message->data.result);
  }
}

// Only waits. A Pump has to follow to move the data that has arrived.
void HttpConnectionPool::WaitForActivity(std::chrono::milliseconds longest) {
  if (_curl) _curl->MultiPoll(_multi, nullptr, 0, static_cast<int>(longest.count()), nullptr);
}

// Members are set in the order of their declaration: `_curl` is read through `_pool`, because the
// parameter has been moved from, and `_easy` needs `_curl`.
HttpConnection::HttpConnection(std::shared_ptr<HttpConnectionPool> pool, HttpRequest request, std::string authorities)
    : _pool(std::move(pool)),
      _curl(_pool->_curl),
      _request(std::move(request)),
      _authorities(std::move(authorities)),
      _easy(_curl ? _curl->EasyInit() : nullptr) {
  // libcurl may write CURL_ERROR_SIZE bytes into the error buffer. The header declares its size
  // without including curl.h, so the two are compared here.
  static_assert(kErrorTextSize >= CURL_ERROR_SIZE);
}

// The handle leaves the multi handle before it is freed, and the header list goes last because
// libcurl uses it without copying it. This also runs for a connection that was refused and never
// added.
HttpConnection::~HttpConnection() {
  if (!_curl) return;
  _curl->MultiRemoveHandle(_pool->_multi, _easy);
  _curl->EasyCleanup(_easy);
  _curl->SlistFreeAll(_headers);
}

void HttpConnection::Open() {
  // Without libcurl the network is as unreachable as without a connection.
  if (!_curl) return Refuse(curlLibrary.Error());
  if (!IsWellFormed(_request)) return Refuse("The address or a header holds a control character");
  SetOptions();
  // Adding sends nothing by itself; the first Pump does. The options have to be set by then.
  if (const CURLMcode code = _curl->MultiAddHandle(_pool->_multi, _easy)) Refuse(_curl->MultiStrerror(code));
}

void HttpConnection::SetOptions() {
  // Passes each value on in its own type, since libcurl reads the argument as the option demands:
  // a long, a pointer or a function.
  const auto set = [this](CURLoption option, auto value) { _curl->EasySetopt(_easy, option, value); };
  const bool isSecure = ToLowerAscii(_request.Url).starts_with("https:");
  for (const auto& [name, value] : _request.Headers) {
    // libcurl copies the line, so the temporary string may go. The list's head is kept for the
    // destructor to free.
    _headers = _curl->SlistAppend(_headers, fmt::format("{}: {}", name, value).c_str());
  }

  set(CURLOPT_URL, _request.Url.c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_REDIR_PROTOCOLS_STR, isSecure ? "https" : "http,https");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, kMaxRedirects);
  set(CURLOPT_HTTPHEADER, _headers);
  set(CURLOPT_USERAGENT, fmt::format("{}/{}", Application::kProductName, Application::Version()).c_str());
  set(CURLOPT_ACCEPT_ENCODING, "");
  // Also turns the request into a POST. The copying option is needed because the encoded text is
  // gone after this statement.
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

// Any return value but the size of the piece makes libcurl stop the transfer with
// CURLE_WRITE_ERROR, which End reports as a body over its limit.
size_t HttpConnection::Receive(char* data, size_t size, size_t count, void* connection) {
  auto& self = *static_cast<HttpConnection*>(connection);
  const ByteView piece(reinterpret_cast<const uint8_t*>(data), size * count);
  // Compares with the room left, which cannot wrap because the body never grows past the limit.
  // With a limit of 100 and 90 bytes held, a piece of 10 fits and one of 11 ends the transfer.
  if (piece.size() > self._request.SizeLimit - self._body.size()) return CURL_WRITEFUNC_ERROR;
  self._body.insert(self._body.end(), piece.begin(), piece.end());
  return piece.size();
}

void HttpConnection::Refuse(std::string reason) { _ending = Failure(HttpResult::ConnectionError, std::move(reason)); }

// Takes an int so that the header can do without curl.h. The status is looked at only after
// libcurl's own code, as an answer such as 404 is a completed transfer to libcurl.
void HttpConnection::End(int curlCode) {
  if (curlCode == CURLE_WRITE_ERROR) {
    _ending = Failure(HttpResult::DataProcessingError, fmt::format("The body is over {} bytes", _request.SizeLimit));
  } else if (curlCode != CURLE_OK) {
    // The buffer starts zeroed and libcurl does not fill it for every failure; the general text
    // for the code then stands in.
    const std::string_view detail(_errorText.data());
    _ending = Failure(HttpResult::ConnectionError,
                      detail.empty() ? _curl->EasyStrerror(static_cast<CURLcode>(curlCode)) : std::string(detail));
    _ending->IsUntrusted = curlCode == CURLE_PEER_FAILED_VERIFICATION;
  } else if (Status() >= kFirstErrorStatus) {
    _ending = Failure(HttpResult::ProtocolError, fmt::format("The server answered {}", Status()));
  } else {
    // The headers are copied while the easy handle still lives, and the body is moved out, so this
    // can run only once.
    _ending = {.Result = HttpResult::Success, .Status = Status(), .Headers = Headers(), .Body = std::move(_body)};
  }
}

// Keeps the status that had arrived: a body that breaks its limit after a 200 gives a
// DataProcessingError with status 200.
HttpResponse HttpConnection::Failure(HttpResult result, std::string error) const {
  return {.Result = result, .Status = Status(), .Error = std::move(error)};
}

HttpResponse HttpConnection::TimedOut() const {
  // Has to be a curl_off_t, the type libcurl writes for this value. It stays 0 until a connection
  // is made, and without libcurl.
  curl_off_t connectedAfter = 0;
  if (_curl) _curl->EasyGetinfo(_easy, CURLINFO_CONNECT_TIME_T, &connectedAfter);
  const std::string after = fmt::format("The request timed out after {:g} s", _request.Timeout);
  if (connectedAfter == 0) return Failure(HttpResult::ConnectionError, after + ", before the server took it");
  if (Status() == 0) return Failure(HttpResult::ConnectionError, after + ": the server took it but stalled");
  return Failure(HttpResult::ConnectionError,
                 fmt::format("{}: the server stalled after {} bytes of its answer", after, _body.size()));
}

int HttpConnection::Status() const {
  // libcurl writes a long here, which would overrun an int.
  long status = 0;
  if (_curl) _curl->EasyGetinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
  return static_cast<int>(status);
}

HttpFields HttpConnection::Headers() const {
  constexpr int kLastAnswer = -1;
  HttpFields headers;
  // Passing the previous header asks for the next one; null starts the walk and ends it. A name
  // that is repeated, such as Set-Cookie, gets an entry for each value.
  for (curl_header* header = nullptr; (header = _curl->EasyNextheader(_easy, CURLH_HEADER, kLastAnswer, header));) {
    headers.emplace_back(header->name, header->value);
  }
  return headers;
}

}  // namespace Kavento
