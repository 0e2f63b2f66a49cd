/*
 * Sends requests over one connection pool, made at the first Send, and finishes their transfers
 * from Tick. The pending list does not keep a transfer alive, so one that its caller drops is
 * removed by a later Tick. Tick may block in short steps while a recently sent request is still
 * under way.
 */
#include "engine/net/http_client.h"

#include "engine/core/clock.h"
#include "engine/net/http_connection.h"

namespace Kavento {

constexpr std::chrono::milliseconds kWaitStep{10};

std::shared_ptr<HttpTransfer> HttpClient::Send(HttpRequest request) {
  if (!_pool) _pool = std::make_shared<HttpConnectionPool>();
  const bool isAllowed = !Allows || Allows(request);
  // Zero or less means no limit: an infinite deadline is never reached.
  const double timeout = request.Timeout > 0 ? request.Timeout : std::numeric_limits<double>::infinity();

  auto transfer = std::make_shared<HttpTransfer>();
  transfer->_connection = std::make_unique<HttpConnection>(_pool, std::move(request), TrustedAuthorities);
  if (isAllowed) {
    transfer->_connection->Open();
  } else {
    transfer->_connection->Refuse("The address is not allowed");
  }
  // A refused request is listed too, so that it is not finished inside Send, before the caller has
  // its transfer.
  _pending.push_back({transfer, Time::UnscaledGameNow() + timeout, std::chrono::steady_clock::now()});
  return transfer;
}

void HttpClient::Tick() {
  if (_pending.empty()) return;
  for (_pool->Pump(); IsWorthWaiting(); _pool->Pump()) _pool->WaitForActivity(kWaitStep);

  // A copy, as those who hear of one transfer may send the next.
  for (const Pending& pending : std::vector(_pending)) FinishIfOver(pending);
  std::erase_if(_pending, [](const Pending& pending) {
    const auto transfer = pending.Transfer.lock();
    return !transfer || transfer->IsDone();
  });
}

bool HttpClient::IsWorthWaiting() const {
  const auto now = std::chrono::steady_clock::now();
  return std::ranges::any_of(_pending, [&](const Pending& pending) {
    const auto transfer = pending.Transfer.lock();
    // Patience counts from the sending, so a slow request stops holding up Tick once that span has
    // passed.
    return transfer && !transfer->IsDone() && !transfer->_connection->HasEnded() && now < pending.SentAt + Patience;
  });
}

void HttpClient::FinishIfOver(const Pending& pending) {
  const auto transfer = pending.Transfer.lock();
  if (!transfer || transfer->IsDone()) return;
  HttpConnection& connection = *transfer->_connection;
  // Checked before the deadline, so that a response that is already there wins over a timeout.
  if (connection.HasEnded()) {
    transfer->Finish(connection.TakeResponse());
  } else if (Time::UnscaledGameNow() >= pending.Deadline) {
    transfer->Finish(connection.TimedOut());
  }
}

}  // namespace Kavento
