#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace Kavento {

/// The state of the process as its user sees it. The runtime owns it; reach it as Injected<Application>.
class Application {
 public:
  static constexpr std::string_view kProductName = "Faceton";
  static std::string_view Version();
  /// The code of the user's language, such as "es"; "en" when the environment names none.
  static std::string SystemLanguage();
  static int SystemMemoryMegabytes();

  /// Makes SIGINT and SIGTERM ask for an orderly quit.
  static void QuitOnSignals();

  /// The frame loop ends after the current frame.
  void Quit() { _quitRequested = true; }
  bool IsQuitRequested() const;

  /// In the background no frames run, apart from reading input.
  bool IsInBackground() const { return _inBackground; }
  void SetInBackground(bool inBackground);

  bool HasFocus() const { return _hasFocus; }
  void SetFocus(bool hasFocus);

  /// True on going to the background, false on return. Nothing is raised at launch.
  Event<bool> OnPause;
  Event<bool> OnFocus;
  /// Raised once, while every object and service is still there.
  Event<> OnQuit;

  int TargetFrameRate = 60;
  /// Loading goes in steps of a frame. While this is set, frames follow each other at once, and only as many are drawn
  /// as the target rate asks for.
  bool IsLoading = false;

 private:
  bool _quitRequested = false;
  bool _inBackground = false;
  bool _hasFocus = true;
};

}  // namespace Kavento
