#include "engine/render/window.h"

#include <EGL/egl.h>
#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ranges>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/core/string_utils.h"
#include "engine/render/bitmap.h"
#include "engine/render/display.h"
#include "engine/render/window_showing.h"

namespace Kavento {
namespace {

/// Lines so long make a box about 370 pixels wide in its usual font, which a narrow screen holds.
constexpr size_t kMessageColumns = 52;

constexpr IVec2 kPortrait{9, 16};
constexpr IVec2 kSmallest{180, 320};
constexpr float kShareOfDisplayHeight = 0.92f;

IVec2 SizeFittingDisplay() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return DisplayMetrics().Size;
  const int steps = static_cast<int>(static_cast<float>(usable.h) * kShareOfDisplayHeight) / kPortrait.y;
  return glm::max(kSmallest, kPortrait * std::min(steps, usable.w / kPortrait.x));
}

/// Whether the running video system has loaded the GL driver, which its windows share.
bool driverLoaded = false;

bool IsAmong(std::string_view driver, std::string_view drivers) {
  for (const auto part : std::views::split(drivers, ',')) {
    if (std::string_view(part.begin(), part.end()) == driver) return true;
  }
  return false;
}

/// Mesa leaks when it is unloaded, so every library that the video system has loaded stays when it stops.
void StopVideo() {
  dl_iterate_phdr(
      [](dl_phdr_info* library, size_t, void*) {
        if (*library->dlpi_name) dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
  if (std::exchange(driverLoaded, false)) SDL_GL_UnloadLibrary();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

/// Left to choose, SDL falls back to a driver that shows nothing, so it is told which ones to try. The video system
/// outlives its windows; one that was started on other drivers than those wanted now starts again, so that whether
/// there is a display is asked anew.
bool StartVideo(bool needsDisplay) {
  const char* drivers = std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, needsDisplay ? drivers : "offscreen", SDL_HINT_DEFAULT);
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    if (IsAmong(SDL_GetCurrentVideoDriver(), SDL_GetHint(SDL_HINT_VIDEODRIVER))) return true;
    StopVideo();
  }
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

/// Mesa's software rasteriser wakes every one of its threads for each frame, however little of it changed, and by
/// default it starts one a core. With four, a colouring frame of 5000 polygons still takes about 6 ms on a desktop
/// processor, and a library whose banners slide costs a quarter less. A count that the user sets stands.
constexpr char kRasteriserThreads[] = "4";

bool LoadDriver() {
  setenv("LP_NUM_THREADS", kRasteriserThreads, /*overwrite=*/0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  if (!driverLoaded) driverLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
  return driverLoaded;
}

/// The longest start of `word` that fills a line: up to a slash, where a path has one, and never inside a letter.
size_t LineOf(std::string_view word, size_t columns) {
  if (word.size() <= columns) return word.size();
  const size_t slash = word.rfind('/', columns - 1);
  if (slash != std::string_view::npos && slash > 0) return slash + 1;
  size_t end = columns;
  while (end > 1 && (static_cast<unsigned char>(word[end]) & 0xC0) == 0x80) --end;
  return end;
}

/// SDL's box on X11 draws each line as it comes, however wide, so a long message is broken here into lines, between
/// words where it can be.
std::string Wrapped(std::string_view message, size_t columns) {
  std::vector<std::string> lines;
  for (const std::string_view paragraph : SplitViews(message, '\n')) {
    lines.emplace_back();
    for (std::string_view word : SplitViews(paragraph, ' ')) {
      if (!lines.back().empty() && lines.back().size() + 1 + word.size() <= columns) {
        lines.back() += ' ';
        lines.back() += word;
        continue;
      }
      if (!lines.back().empty()) lines.emplace_back();
      while (word.size() > columns) {
        const size_t length = LineOf(word, columns);
        lines.back() = word.substr(0, length);
        lines.emplace_back();
        word.remove_prefix(length);
      }
      lines.back() = word;
    }
  }
  return Join(lines, "\n");
}

/// A swap that keeps the back buffer's pixels lets a frame redraw only what changed, with no copy of its own.
bool AskToKeepBackBuffer() {
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  return display != EGL_NO_DISPLAY && surface != EGL_NO_SURFACE &&
         eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE;
}

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

/// The process group that shows a message box, while one does.
std::atomic<pid_t> boxGroup = 0;

/// In the program: what would end it ends the box first.
void EndBoxAndProgram(int number) {
  if (const pid_t group = boxGroup; group > 0) kill(-group, SIGKILL);
  std::signal(number, SIG_DFL);
  std::raise(number);
}

/// In the box's group, which also holds the process that SDL draws the box from.
void EndGroup(int) { kill(0, SIGKILL); }

/// SDL draws the box from a process of its own, which outlives a program that is killed. So it is shown from a group of
/// processes of its own, which ends as soon as the program does, or as soon as one of them is asked to end.
[[noreturn]] void ShowInOwnGroup(pid_t program, const std::string& title, const std::string& text) {
  if (setpgid(0, 0) != 0) _exit(EXIT_FAILURE);
  sigset_t ending;
  sigemptyset(&ending);
  for (const int number : kEndingSignals) {
    std::signal(number, EndGroup);
    sigaddset(&ending, number);
  }
  sigprocmask(SIG_UNBLOCK, &ending, nullptr);
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (getppid() != program) _exit(EXIT_FAILURE);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
  _exit(EXIT_SUCCESS);
}

}  // namespace

void ShowMessageBox(const std::string& title, const std::string& message) {
  const std::string text = Wrapped(message, kMessageColumns);
  struct sigaction previous[std::size(kEndingSignals)] = {};
  for (size_t i = 0; i < std::size(kEndingSignals); ++i) {
    sigaction(kEndingSignals[i], nullptr, &previous[i]);
    if (previous[i].sa_handler != SIG_IGN) std::signal(kEndingSignals[i], EndBoxAndProgram);
  }

  const pid_t program = getpid();
  const pid_t box = fork();
  if (box == 0) ShowInOwnGroup(program, title, text);
  if (box < 0) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
  } else {
    setpgid(box, box);
    boxGroup = box;
    while (waitpid(box, nullptr, 0) < 0 && errno == EINTR) {
    }
    boxGroup = 0;
  }
  for (size_t i = 0; i < std::size(kEndingSignals); ++i) sigaction(kEndingSignals[i], &previous[i], nullptr);
}

Window::Window(WindowOptions options) : _options(std::move(options)) {
  if (_options.Headless) {
    Display::SetMetrics({.Size = _options.Size.value_or(DisplayMetrics().Size)});
  } else {
    Open();
    RefreshMetrics();
  }
}

Window::~Window() { Close(); }

void Window::Open() {
  if (_context) return;
  if (!StartVideo(!_options.Headless)) Fail("There is no display to open a window on");
  if (!LoadDriver()) Fail("OpenGL ES 3 is not available");

  const IVec2 size = _options.Headless ? Display::Size() : _options.Size.value_or(SizeFittingDisplay());
  // The first frame presented shows it.
  const Uint32 flags = SDL_WINDOW_HIDDEN | (_options.Headless ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  _window = SDL_CreateWindow(_options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             SDL_WINDOW_OPENGL | flags);
  if (!_window) Fail("Cannot open a window");
  _context = SDL_GL_CreateContext(_window);
  if (!_context) Fail("OpenGL ES 3 is not available");
  SDL_SetWindowMinimumSize(_window, std::min(size.x, kSmallest.x), std::min(size.y, kSmallest.y));
  SDL_GL_SetSwapInterval(_options.Headless ? 0 : 1);
  _keepsBackBuffer = !_options.Headless && AskToKeepBackBuffer();
  if (!_options.Headless) _showing = WindowShowing::Of(_window);
  SDL_AddEventWatch(&Window::Watch, this);
}

int Window::Watch(void* window, SDL_Event* event) {
  auto& self = *static_cast<Window*>(window);
  if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_EXPOSED &&
      event->window.windowID == SDL_GetWindowID(self._window)) {
    self._exposed = true;
  }
  return 0;
}

void Window::Fail(const char* what) {
  const std::runtime_error error(fmt::format("{} ({}).", what, SDL_GetError()));
  Close();
  throw error;
}

void Window::Close() {
  SDL_DelEventWatch(&Window::Watch, this);
  _keepsBackBuffer = false;
  _showing.reset();
  if (_context) SDL_GL_DeleteContext(std::exchange(_context, nullptr));
  if (_window) SDL_DestroyWindow(std::exchange(_window, nullptr));
}

void Window::SetIcon(const Bitmap& icon) {
  if (_options.Headless) return;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.Bytes().data()), icon.Width(), icon.Height(), 32,
                                         icon.Width() * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(_window, surface);
  SDL_FreeSurface(surface);
}

void Window::Resize(IVec2 size) {
  if (_options.Headless) {
    Display::SetMetrics({.Size = size});
  } else {
    SDL_SetWindowSize(_window, size.x, size.y);
    RefreshMetrics();
  }
}

void Window::RefreshMetrics() {
  if (_options.Headless) return;
  DisplayMetrics metrics;
  int widthInPoints = 0;
  SDL_GL_GetDrawableSize(_window, &metrics.Size.x, &metrics.Size.y);
  SDL_GetWindowSize(_window, &widthInPoints, nullptr);
  if (metrics.Size.x <= 0 || metrics.Size.y <= 0 || widthInPoints <= 0) return;
  metrics.PixelsPerPoint = static_cast<float>(metrics.Size.x) / static_cast<float>(widthInPoints);

  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(_window), &mode) == 0 && mode.refresh_rate > 0) {
    metrics.RefreshRate = mode.refresh_rate;
  }
  Display::SetMetrics(metrics);
}

void Window::Present() {
  if (_options.Headless) return;
  if (_showing) return _showing->TakeFrame();
  if (!std::exchange(_isShown, true)) SDL_ShowWindow(_window);
  SDL_GL_SwapWindow(_window);
}

void Window::ShowOnceFrameIsDrawn() {
  if (!_showing || !_showing->IsFrameDrawn()) return;
  _showing->Show();
  _showing.reset();
  _isShown = true;
  // Until now the frame has stayed in the back buffer.
  SDL_GL_SwapWindow(_window);
}

}  // namespace Kavento
