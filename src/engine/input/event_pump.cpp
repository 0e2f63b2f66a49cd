/*
 * Translates SDL events into input events and posts them to the input's queue. Two callbacks share
 * one translation: the first drains SDL's queue whenever the input raises OnPoll, the second
 * sleeps until an event comes or the time is up. A translation that comes back empty posts
 * nothing. Positions are turned from SDL's top left origin to pixels from the bottom left.
 */
#include "engine/input/event_pump.h"

#include <SDL.h>

#include <optional>

#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/scene/runtime.h"

namespace Kavento {
namespace {

using Translation = std::optional<InputEvent>;

/// The middle of the point that the mouse is on, so that the top row lies inside the screen too.
Vec2 FromWindowPoint(int x, int y) {
  // With two pixels per point and a height of 200, row 0 becomes 200 - 1 = 199 and row 99 becomes
  // 200 - 199 = 1.
  const Vec2 pixel = (Vec2(x, y) + 0.5f) * Display::PixelsPerPoint();
  return {pixel.x, static_cast<float>(Display::Height()) - pixel.y};
}

Translation FromButton(InputEvent::Kind kind, const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return {};
  return InputEvent{kind, FromWindowPoint(event.x, event.y)};
}

/// A touchpad reports its fingers too, but it moves the mouse and has no place on the screen.
bool IsTouchpad(SDL_TouchID device) {
  // Both indirect kinds of device rank above DIRECT, while an invalid one ranks below it and so
  // passes as a touch screen.
  return SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetTouchDeviceType(device) > SDL_TOUCH_DEVICE_DIRECT;
}

Translation FromFinger(InputEvent::Kind kind, const SDL_TouchFingerEvent& event) {
  if (IsTouchpad(event.touchId)) return {};
  // SDL gives fingers as fractions of the window, so (0.25, 0.25) on a screen of 800 by 400
  // becomes (200, 300).
  return InputEvent{kind, Vec2(event.x, 1 - event.y) * Vec2(Display::Size()), event.fingerId};
}

Translation FromKey(const SDL_KeyboardEvent& event) {
  switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      // Holding the key down counts as one Back, whereas a held Backspace goes on deleting with
      // each repeat.
      return event.repeat ? Translation() : InputEvent{InputEvent::Back};
    case SDLK_BACKSPACE:
      return InputEvent{InputEvent::Backspace};
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return InputEvent{InputEvent::Enter};
    default:
      return {};
  }
}

Translation FromWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      return InputEvent{InputEvent::Minimize};
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return InputEvent{InputEvent::Restore};
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return InputEvent{InputEvent::FocusGained};
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return InputEvent{InputEvent::FocusLost};
    case SDL_WINDOWEVENT_EXPOSED:
      // The window's content needs drawing again, which concerns the runtime and not the input, so
      // no event is queued.
      Runtime::RequestRedraw();
      return {};
    default:
      return {};
  }
}

Translation Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return InputEvent{InputEvent::MouseMove, FromWindowPoint(event.motion.x, event.motion.y)};
    case SDL_MOUSEBUTTONDOWN:
      return FromButton(InputEvent::MouseDown, event.button);
    case SDL_MOUSEBUTTONUP:
      return FromButton(InputEvent::MouseUp, event.button);
    case SDL_MOUSEWHEEL:
      return InputEvent{.Type = InputEvent::Wheel, .Notches = event.wheel.preciseY};
    case SDL_FINGERDOWN:
      return FromFinger(InputEvent::FingerDown, event.tfinger);
    case SDL_FINGERMOTION:
      return FromFinger(InputEvent::FingerMove, event.tfinger);
    case SDL_FINGERUP:
      return FromFinger(InputEvent::FingerUp, event.tfinger);
    case SDL_KEYDOWN:
      return FromKey(event.key);
    case SDL_TEXTINPUT:
      return InputEvent{.Type = InputEvent::Typed, .Text = event.text.text};
    case SDL_WINDOWEVENT:
      return FromWindow(event.window);
    case SDL_QUIT:
      return InputEvent{InputEvent::Close};
    default:
      return {};
  }
}

}  // namespace

EventPump::EventPump(Input& input) {
  // With both hints off, SDL makes no mouse events from touches and no touches from the mouse, so
  // one gesture does not arrive twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that brings the window into focus is delivered as a click too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_InitSubSystem(SDL_INIT_EVENTS);
  // Holds the input by reference, so the input must outlive both callbacks that copy this one.
  const auto post = [&input](const SDL_Event& event) {
    if (Translation translation = Translate(event)) input.Post(std::move(*translation));
  };
  input.OnPoll.Subscribe(this, [post] {
    for (SDL_Event event; SDL_PollEvent(&event);) post(event);
  });
  Runtime::Current().SetEventWait([post](double seconds) {
    // Takes one event at most and leaves others to the next poll. The time is cut to whole
    // milliseconds: 0.0166 seconds wait 16.
    if (SDL_Event event; SDL_WaitEventTimeout(&event, static_cast<int>(seconds * 1000))) post(event);
  });
}

EventPump::~EventPump() {
  // The wait callback refers to the input, so the runtime must let go of it before the input can
  // be destroyed.
  Runtime::Current().SetEventWait(nullptr);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace Kavento
