#include "engine/render/window_showing.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace Kavento {
namespace {

/// The back buffer as rows of RGBA bytes, the bottom row first.
std::vector<uint8_t> ReadBackBuffer(int width, int height) {
  GLint readFramebuffer = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFramebuffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readFramebuffer));
  return rgba;
}

constexpr int kChannelBits = 8;

/// A channel's byte, put in the bits of `mask`, of which there are at most eight.
unsigned long Scaled(uint8_t channel, unsigned long mask) {
  return static_cast<unsigned long>(channel >> (kChannelBits - std::popcount(mask))) << std::countr_zero(mask);
}

/// The frame as a pixmap of the window's own depth, or 0 for pixels that are not made of red, green and blue bytes or
/// less.
Pixmap PixmapOfBackBuffer(Display* display, ::Window window, int width, int height) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes) || attributes.visual->c_class != TrueColor) return 0;
  const Visual& visual = *attributes.visual;
  for (const unsigned long mask : {visual.red_mask, visual.green_mask, visual.blue_mask}) {
    if (std::popcount(mask) > kChannelBits) return 0;
  }
  XImage* const image =
      XCreateImage(display, attributes.visual, attributes.depth, ZPixmap, 0, nullptr, width, height, 32, 0);
  if (!image) return 0;
  image->data = static_cast<char*>(std::malloc(static_cast<size_t>(image->bytes_per_line) * height));
  if (!image->data) {
    XDestroyImage(image);
    return 0;
  }
  const std::vector<uint8_t> rgba = ReadBackBuffer(width, height);
  for (int y = 0; y < height; ++y) {
    const uint8_t* pixel = &rgba[static_cast<size_t>(height - 1 - y) * width * 4];
    for (int x = 0; x < width; ++x, pixel += 4) {
      XPutPixel(
          image, x, y,
          Scaled(pixel[0], visual.red_mask) | Scaled(pixel[1], visual.green_mask) | Scaled(pixel[2], visual.blue_mask));
    }
  }
  const Pixmap pixmap = XCreatePixmap(display, window, width, height, attributes.depth);
  const GC context = XCreateGC(display, pixmap, 0, nullptr);
  XPutImage(display, pixmap, context, image, 0, 0, 0, 0, width, height);
  XFreeGC(display, context);
  XDestroyImage(image);
  return pixmap;
}

}  // namespace

void ShowWithBackBuffer(SDL_Window* window) {
  SDL_SysWMinfo system;
  SDL_VERSION(&system.version);
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window, &width, &height);
  if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11 || width <= 0 || height <= 0) {
    return SDL_ShowWindow(window);
  }
  Display* const display = system.info.x11.display;
  const ::Window x11Window = system.info.x11.window;
  const Pixmap frame = PixmapOfBackBuffer(display, x11Window, width, height);
  if (frame) XSetWindowBackgroundPixmap(display, x11Window, frame);
  SDL_ShowWindow(window);
  if (!frame) return;
  // Without a background, what the window shows stays as it is when it is uncovered or resized, until it draws.
  XSetWindowBackgroundPixmap(display, x11Window, None);
  XFreePixmap(display, frame);
  XFlush(display);
}

}  // namespace Kavento
