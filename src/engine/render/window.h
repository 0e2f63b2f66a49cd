#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;
union SDL_Event;

namespace Kavento {

class Bitmap;
class WindowShowing;

struct WindowOptions {
  std::string Title;
  std::optional<IVec2> Size;  ///< In points. Without one: the tallest portrait that fits the display.

  /// Opens nothing and presents no frames; a hidden window is made at the first screenshot or capture.
  bool Headless = false;
};

/// Tells the user in a message box of the desktop's own, for when there is no game window to say it in, and returns
/// once it is closed. The box ends with the program, however that ends. Where no display takes it, nothing shows.
void ShowMessageBox(const std::string& title, const std::string& message);

/// The resizable window and its OpenGL ES 3 context. There is one, owned by the renderer; it keeps `Display` true.
class Window {
 public:
  /// Throws std::runtime_error, with one line fit for the user, when there is no display or no OpenGL ES 3.
  explicit Window(WindowOptions options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool IsHeadless() const { return _options.Headless; }
  void SetIcon(const Bitmap& icon);

  /// Does what dragging the window's corner does.
  void Resize(IVec2 size);

  /// Brings `Display` up to date with the window.
  void RefreshMetrics();

  /// Makes sure that there is a context to draw with.
  void Open();
  /// The first frame does not show at once: the window maps with it once the rasteriser has drawn it, in a later
  /// frame's ShowOnceFrameIsDrawn.
  void Present();
  /// Shows the window with the frame presented, once that can be done without waiting for the rasteriser.
  void ShowOnceFrameIsDrawn();
  /// Whether the back buffer still holds the last frame after it was presented.
  bool KeepsBackBuffer() const { return _keepsBackBuffer; }
  /// Whether the desktop has asked for the window's pixels again since the last call.
  bool TakeExposure() { return _exposed.exchange(false); }

 private:
  [[noreturn]] void Fail(const char* what);
  void Close();
  static int Watch(void* window, SDL_Event* event);

  WindowOptions _options;
  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  bool _keepsBackBuffer = false;
  bool _isShown = false;
  /// While the window has not shown yet, where it maps with a frame of its own.
  std::unique_ptr<WindowShowing> _showing;
  std::atomic<bool> _exposed = false;
};

}  // namespace Kavento
