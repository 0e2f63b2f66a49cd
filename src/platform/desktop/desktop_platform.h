#pragma once

#include <string>

namespace Kavento {

class Container;

struct DesktopOptions {
  /// The link with which the game was started, if any.
  std::string LaunchLink;
  /// Someone sits at the machine: programs are started, and the clipboard and the window are the real ones.
  bool IsInteractive = false;
  /// Later copies of the game, started on the same folders, pass their links on to this one. Only the copy that holds
  /// the data folder's lock may say so.
  bool ReceivesLinks = false;
};

/// Binds every interface of platform/ to its local implementation, set up by services.json. `Folders` must be bound.
/// Tests reach behind the interfaces through `SdkScript`, `LocalSettings`, `DesktopDevice`, `DesktopSession`,
/// `DesktopJavaBridge`, `NotificationCenter`, `PromptQueue`, `AdStage` and the `Local...` SDKs that keep state.
void InstallDesktopPlatform(Container& services, const DesktopOptions& options = {});

}  // namespace Kavento
