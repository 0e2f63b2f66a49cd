#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/net/http_message.h"

namespace Kavento {

class HttpConnection;

/// One request under way, owned by whoever sent it. Letting go of it abandons the request without a word, so a routine
/// that is stopped takes its transfer with it.
class HttpTransfer {
 public:
  HttpTransfer();
  ~HttpTransfer();

  bool IsDone() const { return _response.Result != HttpResult::InProgress; }
  const HttpResponse& Response() const { return _response; }

  /// Ends it at once with a connection error, unless it is done.
  void Abort();
  /// As Abort, for one that has run out of time: the error says how far it got.
  void TimeOut();

  /// Raised once, however it ends; never from within HttpClient::Send.
  Event<HttpResponse> OnDone;

 private:
  friend class HttpClient;

  void Finish(HttpResponse response);

  std::unique_ptr<HttpConnection> _connection;
  HttpResponse _response;
};

}  // namespace Kavento
