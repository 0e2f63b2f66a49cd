/*
 * Connects the game with the desktop: it starts programs, moves the window, shares the clipboard
 * and sorts links. On input frames it reaps ended programs and collects links from the inbox.
 * Links received and programs that fail to start are reported through the main thread's queue,
 * never from inside the call. A session that is not interactive keeps copied text to itself and
 * only announces launches.
 */
#include "platform/desktop/phone/desktop_session.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/string_utils.h"
#include "engine/core/workers.h"
#include "engine/scene/runtime.h"
#include "platform/desktop/phone/link_inbox.h"

namespace Kavento {
namespace {

constexpr std::string_view kOwnScheme = "facetonart";
constexpr std::array<std::string_view, 4> kOutsideSchemes = {"http", "https", "mailto", "market"};

/// Empty for a text that is no address.
std::string SchemeOf(std::string_view url) {
  // A control character anywhere, even after the colon, makes the whole text no address. The
  // scheme is lowered because its case does not matter: "MailTo:someone" gives "mailto".
  const size_t colon = url.find(':');
  const bool hasControls = std::ranges::any_of(url, [](unsigned char letter) { return letter < ' '; });
  return colon == url.npos || hasControls ? "" : ToLowerAscii(url.substr(0, colon));
}

}  // namespace

DesktopSession::DesktopSession(bool isInteractive, std::string launchLink, const std::optional<Path>& inboxFolder)
    : _isInteractive(isInteractive), _launchLink(std::move(launchLink)) {
  if (_isInteractive) Runtime::Current().On(FramePhase::Input).Subscribe(this, &DesktopSession::CollectChildren);
  if (!inboxFolder) return;
  _inbox = std::make_unique<LinkInbox>(*inboxFolder);
  Runtime::Current().On(FramePhase::Input).Subscribe(this, &DesktopSession::CollectLinks);
}

DesktopSession::~DesktopSession() = default;

void DesktopSession::Launch(const Command& command, Action<> onFailure) {
  OnLaunch.Raise(command);
  // Moves the callback away, so it may be used once; both paths that call it return right after.
  const auto fail = [&] {
    if (onFailure) MainThread::Post(Guarded(this, std::move(onFailure)));
  };
  if (!_isInteractive) {
    if (ProgramsFail) fail();
    return;
  }

  // The list only points into the command's strings, which outlive the spawn call. It must end
  // with a null, and the cast is there because the C interface asks for pointers to non-const
  // characters.
  std::vector<char*> arguments;
  for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);

  pid_t child = 0;
  // Gives the error as its result and does not set errno. The program is looked up in PATH.
  if (const int error = posix_spawnp(&child, arguments.front(), nullptr, nullptr, arguments.data(), environ)) {
    Log::Error(fmt::format("Cannot start {}: {}", command.front(), std::generic_category().message(error)));
    fail();
    return;
  }
  _children.push_back({child, command, std::move(onFailure)});
}

/// Each frame, so that a failure is heard while the player still waits for what they tapped.
void DesktopSession::CollectChildren() {
  // Callbacks wait until the loop is over: one that launches another program would add to the list
  // while it is being erased from.
  std::vector<Action<>> failures;
  std::erase_if(_children, [&failures](Child& child) {
    int status = 0;
    // Does not block: 0 means still running. Collecting the status also keeps ended programs from
    // staying behind as zombies.
    const pid_t ended = waitpid(child.Id, &status, WNOHANG);
    if (ended == 0) return false;
    if (ended == child.Id && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) return true;
    if (ended == child.Id) {
      const std::string end = WIFEXITED(status) ? fmt::format("exit status {}", WEXITSTATUS(status))
                                                : fmt::format("signal {}", WTERMSIG(status));
      Log::Error(fmt::format("{} failed with {}: {}", child.Arguments.front(), end, Join(child.Arguments, " ")));
    }
    // Also reached when waitpid itself fails: there is no status to log then, but the launch
    // counts as failed.
    if (child.OnFailure) failures.push_back(std::move(child.OnFailure));
    return true;
  });
  for (const Action<>& failure : failures) failure();
}

void DesktopSession::MoveToBackground() {
  if (_isInteractive) {
    SDL_MinimizeWindow(SDL_GL_GetCurrentWindow());
  } else {
    Inject<Application>().SetInBackground(true);
  }
}

void DesktopSession::BringToFront() {
  if (_isInteractive) {
    SDL_Window* const window = SDL_GL_GetCurrentWindow();
    SDL_RestoreWindow(window);
    SDL_RaiseWindow(window);
  } else {
    Inject<Application>().SetInBackground(false);
  }
}

std::string DesktopSession::Text() {
  if (!_isInteractive) return _copiedText;
  // SDL allocates the text, so SDL has to free it.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void DesktopSession::SetText(const std::string& text) {
  _copiedText = text;
  if (_isInteractive) SDL_SetClipboardText(text.c_str());
}

void DesktopSession::OpenUrl(const std::string& url) {
  const std::string scheme = SchemeOf(url);
  // The game's own links do not leave it: they take the same way as those from the inbox.
  if (scheme == kOwnScheme) {
    Receive(url);
  } else if (std::ranges::count(kOutsideSchemes, scheme) > 0) {
    Launch({"xdg-open", url}, [this, url] { OnRefused.Raise(url); });
  } else {
    Log::Error(fmt::format("Nothing opens addresses of the scheme \"{}\".", scheme));
    // Posted, so that a caller hears of the refusal after OpenUrl has returned, as it does when
    // the program fails.
    MainThread::Post(Guarded(this, [this, url] { OnRefused.Raise(url); }));
  }
}

/// Input runs in the background too, but what is posted waits for the game to come back, as the link's handler would.
void DesktopSession::CollectLinks() {
  std::vector<std::string> links = _inbox->Take();
  // Has to happen before the links can be handled, since posted work waits while the game is in
  // the background.
  if (!links.empty() && Inject<Application>().IsInBackground()) BringToFront();
  for (std::string& link : links) Receive(std::move(link));
}

void DesktopSession::Receive(std::string link) {
  MainThread::Post(Guarded(this, [this, link = std::move(link)] { OnLinkReceived.Raise(link); }));
}

}  // namespace Kavento
