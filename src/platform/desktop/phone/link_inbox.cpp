#include "platform/desktop/phone/link_inbox.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <optional>

#include "engine/core/log.h"

namespace Kavento {
namespace {

/// A running game reads its inbox once a frame, even when minimised; a game that does not, long after, is stuck.
constexpr time_t kSendPatienceSeconds = 5;
/// Keeps a frame short however much arrives; the rest waits in the socket for the next.
constexpr int kMostPerTake = 16;

std::optional<sockaddr_un> AddressOf(const Path& path) {
  sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
  const std::string& text = path.native();
  if (text.size() >= sizeof(address.sun_path)) return std::nullopt;
  std::ranges::copy(text, address.sun_path);
  return address;
}

std::string TooLong(size_t size) {
  return fmt::format("it has {} bytes, and a link at most {}", size, LinkInbox::kLongestLink);
}

const sockaddr* Raw(const sockaddr_un& address) { return reinterpret_cast<const sockaddr*>(&address); }

/// Closes with its owner.
class Socket {
 public:
  explicit Socket(int flags) : _descriptor(socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | flags, 0)) {}
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  ~Socket() {
    if (_descriptor >= 0) close(_descriptor);
  }

  int Get() const { return _descriptor; }
  int Release() { return std::exchange(_descriptor, -1); }

 private:
  int _descriptor;
};

/// Made under a name of its own and renamed into place, so it is never there for others to write to.
int OpenInbox(const Path& path) {
  const Path fresh = fmt::format("{}.{}", path.string(), getpid());
  const std::optional<sockaddr_un> address = AddressOf(fresh);
  if (!address) throw FileError("make a socket at", fresh, ENAMETOOLONG);
  Files::CreateFolder(path.parent_path());

  Socket inbox(SOCK_NONBLOCK);
  if (inbox.Get() < 0) throw FileError("make a socket at", fresh, errno);
  unlink(fresh.c_str());
  const bool isReady = bind(inbox.Get(), Raw(*address), sizeof(*address)) == 0 &&
                       chmod(fresh.c_str(), S_IRUSR | S_IWUSR) == 0 && rename(fresh.c_str(), path.c_str()) == 0;
  if (!isReady) {
    const FileError error("make a socket at", fresh, errno);
    unlink(fresh.c_str());
    throw error;
  }
  return inbox.Release();
}

}  // namespace

std::string LinkInbox::Refusal(std::string_view text) {
  const bool isOneLine =
      std::ranges::none_of(text, [](unsigned char letter) { return letter < ' ' || letter == 0x7f; });
  if (text.size() > kLongestLink) return TooLong(text.size());
  if (!isOneLine) return "it holds a line break or another control character";
  if (text.find("://") == text.npos) return "it is no link";
  return {};
}

bool LinkInbox::Send(const Path& folder, std::string_view link) {
  const std::optional<sockaddr_un> address = AddressOf(folder / kFileName);
  if (!address || !Refusal(link).empty()) return false;
  const Socket outbox(0);
  const timeval patience{.tv_sec = kSendPatienceSeconds, .tv_usec = 0};
  return outbox.Get() >= 0 && setsockopt(outbox.Get(), SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof(patience)) == 0 &&
         connect(outbox.Get(), Raw(*address), sizeof(*address)) == 0 &&
         send(outbox.Get(), link.data(), link.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(link.size());
}

LinkInbox::LinkInbox(const Path& folder) : _path(folder / kFileName) {
  try {
    _socket = OpenInbox(_path);
  } catch (const FileError& error) {
    Log::Error(fmt::format("Links that arrive while the game runs will be lost. {}.", error.what()));
  }
}

LinkInbox::~LinkInbox() {
  if (_socket < 0) return;
  unlink(_path.c_str());
  close(_socket);
}

std::vector<std::string> LinkInbox::Take() {
  std::vector<std::string> links;
  if (_socket < 0) return links;
  std::array<char, kLongestLink + 1> buffer{};
  for (int message = 0; message < kMostPerTake; ++message) {
    // The size is the whole message's, so a longer one than the buffer shows one letter too many to be taken.
    const ssize_t size = recv(_socket, buffer.data(), buffer.size(), MSG_TRUNC);
    if (size < 0) break;
    const std::string_view text(buffer.data(), std::min(static_cast<size_t>(size), buffer.size()));
    const std::string refusal = static_cast<size_t>(size) > text.size() ? TooLong(size) : Refusal(text);
    // Whoever sent it sees no window of the game, and reads this line.
    if (refusal.empty()) {
      links.emplace_back(text);
    } else {
      Log::Error(fmt::format("A message in {} was ignored: {}.", _path.string(), refusal));
    }
  }
  return links;
}

}  // namespace Kavento
