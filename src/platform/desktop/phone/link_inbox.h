#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/files.h"

namespace Kavento {

/// Where a later copy of the game leaves the link that it was started with, for the copy that is already running: a
/// socket in the running copy's state folder that only its owner may write to, taking one link a message.
class LinkInbox {
 public:
  static constexpr std::string_view kFileName = "links.socket";
  static constexpr size_t kLongestLink = 2048;

  /// Why the inbox would not take `text`, to follow "it cannot be handed over: ", or empty for a short line with a
  /// scheme, which is all that is passed on.
  static std::string Refusal(std::string_view text);
  /// Hands a link to the game whose inbox is in `folder`, waiting a little when it is busy. False when nothing there
  /// takes it.
  static bool Send(const Path& folder, std::string_view link);

  /// Replaces whatever an earlier run left in `folder`, so only the game that holds the data folder opens it. Where no
  /// socket can be made the inbox stays empty, and the log says why.
  explicit LinkInbox(const Path& folder);
  LinkInbox(const LinkInbox&) = delete;
  LinkInbox& operator=(const LinkInbox&) = delete;
  ~LinkInbox();

  /// The links that have arrived, oldest first, without waiting. What is no link is dropped with an error in the log,
  /// which a release build writes too.
  std::vector<std::string> Take();

 private:
  Path _path;
  int _socket = -1;
};

}  // namespace Kavento
