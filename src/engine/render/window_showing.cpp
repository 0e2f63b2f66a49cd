#include "engine/render/window_showing.h"

#include <EGL/egl.h>
#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

namespace Kavento {
namespace {

constexpr int kChannelBits = 8;
constexpr int kBytesPerPixel = 4;

/// A channel's byte, put in the bits of `mask`, of which there are at most eight.
unsigned long Scaled(uint8_t channel, unsigned long mask) {
  return static_cast<unsigned long>(channel >> (kChannelBits - std::popcount(mask))) << std::countr_zero(mask);
}

const uint8_t* RowOf(const uint8_t* rows, const XImage& image, int y) {
  return rows + static_cast<size_t>(image.height - 1 - y) * image.width * kBytesPerPixel;
}

/// Pixels of four bytes whose channels are whole bytes, as the usual visuals of 24 and 32 bits have: each row is
/// converted in one pass that the compiler vectorises.
bool HasBytesForChannels(const XImage& image) {
  if (image.bits_per_pixel != 32) return false;
  for (const unsigned long mask : {image.red_mask, image.green_mask, image.blue_mask}) {
    if (mask >> std::countr_zero(mask) != 0xFF) return false;
  }
  return true;
}

template <bool kSwapsBytes>
void PutChannelBytes(const XImage& image, const uint8_t* __restrict in, uint8_t* __restrict out) {
  const int red = std::countr_zero(image.red_mask);
  const int green = std::countr_zero(image.green_mask);
  const int blue = std::countr_zero(image.blue_mask);
  for (int x = 0; x < image.width; ++x) {
    const size_t at = static_cast<size_t>(x) * kBytesPerPixel;
    uint32_t pixel = uint32_t{in[at]} << red | uint32_t{in[at + 1]} << green | uint32_t{in[at + 2]} << blue;
    if constexpr (kSwapsBytes) pixel = __builtin_bswap32(pixel);
    std::memcpy(out + at, &pixel, sizeof pixel);
  }
}

template <bool kSwapsBytes>
void PutChannelBytes(XImage& image, const uint8_t* rows) {
  for (int y = 0; y < image.height; ++y) {
    uint8_t* out = reinterpret_cast<uint8_t*>(image.data) + static_cast<size_t>(y) * image.bytes_per_line;
    PutChannelBytes<kSwapsBytes>(image, RowOf(rows, image, y), out);
  }
}

/// The rows swap ends as they are converted, a pair at a time.
template <bool kSwapsBytes>
void PutChannelBytesInPlace(XImage& image) {
  const size_t rowBytes = static_cast<size_t>(image.width) * kBytesPerPixel;
  const auto top = std::make_unique_for_overwrite<uint8_t[]>(rowBytes);
  auto* const rows = reinterpret_cast<uint8_t*>(image.data);
  for (int y = 0, other = image.height - 1; y <= other; ++y, --other) {
    uint8_t* const upper = rows + static_cast<size_t>(y) * rowBytes;
    uint8_t* const lower = rows + static_cast<size_t>(other) * rowBytes;
    std::memcpy(top.get(), upper, rowBytes);
    PutChannelBytes<kSwapsBytes>(image, lower, upper);
    PutChannelBytes<kSwapsBytes>(image, top.get(), lower);
  }
}

bool SwapsBytes(const XImage& image) {
  const bool isLittleEndian = std::endian::native == std::endian::little;
  return (image.byte_order == LSBFirst) != isLittleEndian;
}

/// Any other layout, a pixel at a time.
void PutEachPixel(XImage& image, const uint8_t* rows) {
  for (int y = 0; y < image.height; ++y) {
    const uint8_t* in = RowOf(rows, image, y);
    for (int x = 0; x < image.width; ++x, in += kBytesPerPixel) {
      XPutPixel(&image, x, y,
                Scaled(in[0], image.red_mask) | Scaled(in[1], image.green_mask) | Scaled(in[2], image.blue_mask));
    }
  }
}

bool IsMadeOfBytesOrLess(const Visual& visual) {
  if (visual.c_class != TrueColor) return false;
  for (const unsigned long mask : {visual.red_mask, visual.green_mask, visual.blue_mask}) {
    if (std::popcount(mask) > kChannelBits) return false;
  }
  return true;
}

/// The visual that the window was made with is the one of its context's configuration, which the display already
/// describes, so no question goes to the server.
std::optional<XVisualInfo> VisualOfContext(Display* display) {
  const EGLDisplay egl = eglGetCurrentDisplay();
  const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  EGLint id = 0;
  if (egl == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE || !eglQuerySurface(egl, surface, EGL_CONFIG_ID, &id)) {
    return std::nullopt;
  }
  const EGLint wanted[] = {EGL_CONFIG_ID, id, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  EGLint visualId = 0;
  if (!eglChooseConfig(egl, wanted, &config, 1, &count) || count != 1 ||
      !eglGetConfigAttrib(egl, config, EGL_NATIVE_VISUAL_ID, &visualId) || visualId == 0) {
    return std::nullopt;
  }
  XVisualInfo pattern{};
  pattern.visualid = static_cast<VisualID>(visualId);
  int found = 0;
  XVisualInfo* const visuals = XGetVisualInfo(display, VisualIDMask, &pattern, &found);
  if (!visuals) return std::nullopt;
  const XVisualInfo visual = *visuals;
  XFree(visuals);
  return visual;
}

}  // namespace

void PutFrame(XImage& image, const uint8_t* rows) {
  if (!HasBytesForChannels(image)) return PutEachPixel(image, rows);
  if (SwapsBytes(image)) return PutChannelBytes<true>(image, rows);
  PutChannelBytes<false>(image, rows);
}

bool TakesFrameInPlace(const XImage& image) {
  return HasBytesForChannels(image) && image.bytes_per_line == image.width * kBytesPerPixel;
}

void PutFrameInPlace(XImage& image) {
  if (SwapsBytes(image)) return PutChannelBytesInPlace<true>(image);
  PutChannelBytesInPlace<false>(image);
}

struct WindowShowing::Target {
  SDL_Window* Window;
  Display* Server;
  ::Window Id;
  XVisualInfo Visual;
  int Width = 0;
  int Height = 0;

  /// The frame in the back buffer as a pixmap of the window's own depth, or 0. The usual layouts of pixels take the
  /// frame in the image's own bytes, so that no second copy of it is made.
  Pixmap FramePixmap() const {
    XImage* const image = XCreateImage(Server, Visual.visual, Visual.depth, ZPixmap, 0, nullptr, Width, Height, 32, 0);
    if (!image) return 0;
    image->data = static_cast<char*>(std::malloc(static_cast<size_t>(image->bytes_per_line) * Height));
    if (!image->data) {
      XDestroyImage(image);
      return 0;
    }
    if (TakesFrameInPlace(*image)) {
      ReadFrame(reinterpret_cast<uint8_t*>(image->data));
      PutFrameInPlace(*image);
    } else {
      const auto rows = std::make_unique_for_overwrite<uint8_t[]>(static_cast<size_t>(Width) * Height * kBytesPerPixel);
      ReadFrame(rows.get());
      PutFrame(*image, rows.get());
    }
    const Pixmap pixmap = XCreatePixmap(Server, Id, Width, Height, Visual.depth);
    const GC context = XCreateGC(Server, pixmap, 0, nullptr);
    XPutImage(Server, pixmap, context, image, 0, 0, 0, 0, Width, Height);
    XFreeGC(Server, context);
    XDestroyImage(image);
    return pixmap;
  }

  /// The back buffer's rows in RGBA, the bottom one first.
  void ReadFrame(uint8_t* rows) const {
    GLint readFramebuffer = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFramebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, Width, Height, GL_RGBA, GL_UNSIGNED_BYTE, rows);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readFramebuffer));
  }
};

std::unique_ptr<WindowShowing> WindowShowing::Of(SDL_Window* window) {
  SDL_SysWMinfo system;
  SDL_VERSION(&system.version);
  if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return nullptr;
  Display* const display = system.info.x11.display;
  const std::optional<XVisualInfo> visual = VisualOfContext(display);
  if (!visual || !IsMadeOfBytesOrLess(*visual->visual)) return nullptr;
  return std::unique_ptr<WindowShowing>(new WindowShowing(std::make_unique<Target>(
      Target{.Window = window, .Server = display, .Id = system.info.x11.window, .Visual = *visual})));
}

WindowShowing::WindowShowing(std::unique_ptr<Target> target) : _target(std::move(target)) {}

WindowShowing::~WindowShowing() {
  if (_drawn) glDeleteSync(static_cast<GLsync>(_drawn));
}

void WindowShowing::TakeFrame() {
  if (_drawn) return;
  _drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  // So that the rasteriser reaches the fence without a later call.
  glFlush();
}

bool WindowShowing::IsFrameDrawn() const {
  return _drawn && glClientWaitSync(static_cast<GLsync>(_drawn), 0, 0) != GL_TIMEOUT_EXPIRED;
}

void WindowShowing::Show() {
  Target& target = *_target;
  SDL_GL_GetDrawableSize(target.Window, &target.Width, &target.Height);
  const Pixmap frame = target.Width > 0 && target.Height > 0 ? target.FramePixmap() : 0;
  if (frame) XSetWindowBackgroundPixmap(target.Server, target.Id, frame);
  SDL_ShowWindow(target.Window);
  // Every exposure of the mapping is queued once the server has answered, and the window already shows its frame.
  XSync(target.Server, False);
  XEvent exposure;
  while (XCheckTypedWindowEvent(target.Server, target.Id, Expose, &exposure)) continue;
  if (!frame) return;
  // Without a background, what the window shows stays as it is when it is uncovered or resized, until it draws.
  XSetWindowBackgroundPixmap(target.Server, target.Id, None);
  XFreePixmap(target.Server, frame);
  XFlush(target.Server);
}

}  // namespace Kavento
