#include "engine/core/application.h"

#include <atomic>
#include <csignal>

namespace Kavento {
namespace {

std::atomic<bool> signalled = false;

}  // namespace

std::string_view Application::Version() { return FACETON_VERSION; }

void Application::QuitOnSignals() {
  for (const int number : {SIGINT, SIGTERM}) std::signal(number, [](int) { signalled = true; });
}

bool Application::IsQuitRequested() const { return _quitRequested || signalled; }

void Application::SetInBackground(bool inBackground) {
  if (std::exchange(_inBackground, inBackground) != inBackground) OnPause.Raise(inBackground);
}

void Application::SetFocus(bool hasFocus) {
  if (std::exchange(_hasFocus, hasFocus) != hasFocus) OnFocus.Raise(hasFocus);
}

}  // namespace Kavento
