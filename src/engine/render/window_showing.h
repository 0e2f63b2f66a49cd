#pragma once

#include <cstdint>
#include <memory>

struct SDL_Window;
struct _XImage;

namespace Kavento {

/// Shows a hidden window, which from the moment it maps shows a frame drawn in its back buffer. An X server maps a
/// window with whatever lay beneath it until the program swaps a frame in, which is noticeable: so there the frame is
/// made the window's background for the while of the mapping. The frame's pixels are read while the rasteriser still
/// draws them, and the window maps once they are in, so that the program goes on meanwhile. Elsewhere the window just
/// shows, since the system waits for a drawn frame.
class WindowShowing {
 public:
  /// Nothing where the window can just show: away from X11, or on a visual whose pixels are not made of red, green and
  /// blue channels of eight bits or less. The window's context must be current, as long as this lives.
  static std::unique_ptr<WindowShowing> Of(SDL_Window* window);
  ~WindowShowing();
  WindowShowing(const WindowShowing&) = delete;
  WindowShowing& operator=(const WindowShowing&) = delete;

  /// Starts reading the frame that the back buffer holds, unless one is taken already: the window maps with its first
  /// frame, and its last swaps in at once after.
  void TakeFrame();
  /// Whether a frame has been taken and its pixels are in.
  bool IsFrameRead() const;
  /// Maps the window with that frame, or with none where it could not be read. The exposures that the mapping causes
  /// are dropped, since the frame swapped in next answers them.
  void Show();

 private:
  struct Target;
  explicit WindowShowing(std::unique_ptr<Target> target);

  std::unique_ptr<Target> _target;
  unsigned _pixels = 0;
  void* _read = nullptr;
};

/// Puts the rows of a frame, RGBA bytes with the bottom row first, into an image of the same size in the pixels of
/// its masks, of eight bits each or less.
void PutFrame(_XImage& image, const uint8_t* rows);

}  // namespace Kavento
