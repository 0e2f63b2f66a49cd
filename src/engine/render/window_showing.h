#pragma once

#include <cstdint>
#include <memory>

struct SDL_Window;
struct _XImage;

namespace Kavento {

/// Shows a hidden window, which from the moment it maps shows a frame drawn in its back buffer. An X server maps a
/// window with whatever lay beneath it until the program swaps a frame in, which is noticeable: so there the frame is
/// made the window's background for the while of the mapping. The window maps in a later call, once the rasteriser has
/// drawn the frame, so that the program goes on meanwhile. Elsewhere the window just shows, since the system waits for
/// a drawn frame.
class WindowShowing {
 public:
  /// Nothing where the window can just show: away from X11, or on a visual whose pixels are not made of red, green and
  /// blue channels of eight bits or less. The window's context must be current, as long as this lives.
  static std::unique_ptr<WindowShowing> Of(SDL_Window* window);
  ~WindowShowing();
  WindowShowing(const WindowShowing&) = delete;
  WindowShowing& operator=(const WindowShowing&) = delete;

  /// Marks the end of the first frame drawn in the back buffer; later ones change nothing.
  void TakeFrame();
  /// Whether the rasteriser has drawn that frame, so that its pixels can be read without waiting.
  bool IsFrameDrawn() const;
  /// Maps the window with the frame that the back buffer holds, or with none where it cannot be read. The exposures
  /// that the mapping causes are dropped, since that frame, swapped in next, answers them.
  void Show();

 private:
  struct Target;
  explicit WindowShowing(std::unique_ptr<Target> target);

  std::unique_ptr<Target> _target;
  void* _drawn = nullptr;
};

/// Puts the rows of a frame, RGBA bytes with the bottom row first, into an image of the same size in the pixels of
/// its masks, of eight bits each or less.
void PutFrame(_XImage& image, const uint8_t* rows);
/// Whether the image's own bytes can take such a frame, to be put in their place.
bool TakesFrameInPlace(const _XImage& image);
/// Does what PutFrame does, with the frame already in the image's bytes.
void PutFrameInPlace(_XImage& image);

}  // namespace Kavento
