/*
 * Answers questions about the system and passes on changes of the application's state. Quit
 * requests arrive either from the program or from a signal, and IsQuitRequested joins the two.
 */
#include "engine/core/application.h"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace Kavento {
namespace {

// Shared by the whole process and never cleared; the handler does nothing but set it.
std::atomic<bool> signalled = false;

}  // namespace

std::string_view Application::Version() { return FACETON_VERSION; }

std::string Application::SystemLanguage() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* const value = std::getenv(variable);
    if (!value || !*value) continue;
    // Cuts at the first separator: "es_ES.UTF-8" gives "es", and the list "de:fr" gives "de".
    const std::string language(value, std::strcspn(value, "_.@:"));
    return language == "C" || language == "POSIX" ? "en" : language;
  }
  return "en";
}

int Application::SystemMemoryMegabytes() {
  return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
}

void Application::QuitOnSignals() {
  const auto quit = [](int) { signalled = true; };
  for (const int number : {SIGINT, SIGTERM}) std::signal(number, quit);
  // Closing the terminal quits too, unless the game was started under nohup.
  if (std::signal(SIGHUP, quit) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
}

bool Application::IsQuitRequested() const { return _quitRequested || signalled; }

void Application::SetInBackground(bool inBackground) {
  // Setting the same state again raises nothing, so listeners see only real changes.
  if (std::exchange(_inBackground, inBackground) != inBackground) OnPause.Raise(inBackground);
}

void Application::SetFocus(bool hasFocus) {
  if (std::exchange(_hasFocus, hasFocus) != hasFocus) OnFocus.Raise(hasFocus);
}

}  // namespace Kavento
