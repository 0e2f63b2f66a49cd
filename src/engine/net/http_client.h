#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/service.h"
#include "engine/net/http_transfer.h"

namespace Kavento {

class HttpConnectionPool;

/// GET and form POST over http and https, with certificates verified. Transfers advance with the frames and never hold
/// one up. Bound in the process container; main thread only.
///
///   const auto transfer = _http->Send({.Url = url, .Timeout = 10});
///   co_await WaitUntil([&] { return transfer->IsDone(); });
class HttpClient : public ITickable {
 public:
  std::shared_ptr<HttpTransfer> Send(HttpRequest request);
  void Tick() override;

  /// For a virtual clock, which would outrun any server: frames wait for each transfer, but no longer than this after
  /// it was sent. From then on it is left to its time-out.
  std::chrono::milliseconds Patience{0};
  /// When set, a request that it does not allow fails as if there were no connection.
  std::function<bool(const HttpRequest&)> Allows;
  /// A PEM file of certificate authorities to trust beside the system's, such as those of a test server.
  std::string TrustedAuthorities;

 private:
  struct Pending {
    std::weak_ptr<HttpTransfer> Transfer;
    /// In unscaled game time: a frame that stood still for seconds does not run a prompt server out of time.
    double Deadline;
    std::chrono::steady_clock::time_point SentAt;
  };

  bool IsWorthWaiting() const;
  static void FinishIfOver(const Pending& pending);

  /// Made for the first request, which waits until libcurl has been opened.
  std::shared_ptr<HttpConnectionPool> _pool;
  std::vector<Pending> _pending;
};

}  // namespace Kavento
