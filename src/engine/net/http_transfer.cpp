/*
 * Ends a transfer by way of Finish, which drops the connection, so IsDone has to be checked before
 * `_connection` is used.
 */
#include "engine/net/http_transfer.h"

#include "engine/net/http_connection.h"

namespace Kavento {

// Defined here because destroying the unique_ptr needs the complete HttpConnection.
HttpTransfer::HttpTransfer() = default;
HttpTransfer::~HttpTransfer() = default;

void HttpTransfer::Abort() {
  if (!IsDone()) Finish(_connection->Failure(HttpResult::ConnectionError, "The request was aborted"));
}

void HttpTransfer::TimeOut() {
  if (!IsDone()) Finish(_connection->TimedOut());
}

void HttpTransfer::Finish(HttpResponse response) {
  _connection.reset();
  _response = std::move(response);
  // Comes last, so listeners find the transfer done.
  OnDone.Raise(_response);
}

}  // namespace Kavento
