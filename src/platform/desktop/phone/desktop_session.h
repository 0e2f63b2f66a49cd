#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/service.h"
#include "platform/app_links.h"
#include "platform/clipboard.h"

namespace Kavento {

/// The user's desktop around the window: its programs, its clipboard and its task bar. Unless it is interactive, as it
/// is not in tests, it touches none of them. Bound in the process container, also as `Clipboard` and `AppLinks`.
class DesktopSession : public Service, public Clipboard, public AppLinks {
 public:
  using Command = std::vector<std::string>;

  DesktopSession(bool isInteractive, std::string launchLink)
      : _isInteractive(isInteractive), _launchLink(std::move(launchLink)) {}

  /// Starts a program with these very arguments, through no shell, and does not wait for it.
  void Launch(const Command& command);
  void MoveToBackground();

  std::string Text() override;
  void SetText(const std::string& text) override;

  std::string LaunchLink() const override { return _launchLink; }
  /// Web, mail and store addresses only; one of the game's own comes straight back as a received link.
  void OpenUrl(const std::string& url) override;

  /// For tests.
  Event<Command> OnLaunch;

 private:
  bool _isInteractive;
  std::string _launchLink;
  std::string _copiedText;
  std::vector<pid_t> _children;
};

}  // namespace Kavento
