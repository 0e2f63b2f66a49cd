/*
 * Sends one ICMP echo request through a datagram socket and waits for the reply. Ping owns the
 * socket and closes it however Echo ends.
 */
#include "engine/net/ping.h"

#include <arpa/inet.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Kavento {
namespace {

bool Echo(int socket, const sockaddr_in& target, std::chrono::milliseconds timeout) {
  // The identifier and checksum stay 0, as Linux fills them in for this kind of socket.
  icmphdr message{.type = ICMP_ECHO};
  pollfd reply{.fd = socket, .events = POLLIN};
  // Each step runs only if the one before succeeded; the reply overwrites the request.
  return sendto(socket, &message, sizeof message, 0, reinterpret_cast<const sockaddr*>(&target), sizeof target) > 0 &&
         poll(&reply, 1, static_cast<int>(timeout.count())) > 0 &&
         recv(socket, &message, sizeof message, MSG_DONTWAIT) > 0 && message.type == ICMP_ECHOREPLY;
}

}  // namespace

bool Ping(const std::string& address, std::chrono::milliseconds timeout) {
  sockaddr_in target{.sin_family = AF_INET};
  // A host name fails here, since nothing is looked up.
  if (inet_pton(AF_INET, address.c_str(), &target.sin_addr) != 1) return false;
  const int descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
  if (descriptor < 0) return false;
  const bool answered = Echo(descriptor, target, timeout);
  close(descriptor);
  return answered;
}

}  // namespace Kavento
