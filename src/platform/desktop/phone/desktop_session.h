#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/service.h"
#include "engine/storage/files.h"
#include "platform/app_links.h"
#include "platform/clipboard.h"

namespace Kavento {

class LinkInbox;

/// The user's desktop around the window: its programs, its clipboard and its task bar. Unless it is interactive, as it
/// is not in tests, it touches none of them. Bound in the process container, also as `Clipboard` and `AppLinks`.
class DesktopSession : public Service, public Clipboard, public AppLinks {
 public:
  using Command = std::vector<std::string>;

  /// With an inbox folder, links that later copies of the game leave there arrive as received links, and bring the
  /// game to the front; only the game that holds the data folder may have one.
  DesktopSession(bool isInteractive, std::string launchLink, const std::optional<Path>& inboxFolder = std::nullopt);
  ~DesktopSession() override;

  /// Starts a program with these very arguments, through no shell, and does not wait for it. `onFailure` runs on a
  /// later frame if the program cannot start or ends with a failure.
  void Launch(const Command& command, Action<> onFailure = {});
  void MoveToBackground();
  /// As a phone does for a link that opens a game in the background.
  void BringToFront();

  std::string Text() override;
  void SetText(const std::string& text) override;

  std::string LaunchLink() const override { return _launchLink; }
  /// Web, mail and store addresses only; one of the game's own comes straight back as a received link.
  void OpenUrl(const std::string& url) override;

  /// For tests.
  Event<Command> OnLaunch;
  /// For tests: the programs that a session which starts none would have run fail.
  bool ProgramsFail = false;

 private:
  struct Child {
    pid_t Id;
    Command Arguments;
    Action<> OnFailure;
  };

  void Receive(std::string link);
  void CollectLinks();
  void CollectChildren();

  bool _isInteractive;
  std::string _launchLink;
  std::string _copiedText;
  std::vector<Child> _children;
  std::unique_ptr<LinkInbox> _inbox;
};

}  // namespace Kavento
