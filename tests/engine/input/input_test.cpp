/*
 * Feeds mouse, finger and window events into the input system and checks what a game would read in
 * each frame. Events are posted first and take effect when a frame is stepped, and changes that
 * would hide each other are spread over several frames. The tests post events directly, let a
 * player helper perform a gesture, or push SDL events through the pump that translates them.
 */
#include "engine/input/input.h"

#include <SDL2/SDL.h>

#include "engine/input/event_pump.h"
#include "support/ui_test.h"

namespace Kavento {
namespace {

using testing::ElementsAre;
using enum TouchPhase;

class InputTest : public UITest {
 protected:
  // Runs one frame and returns the phase of each touch in it, in the order in which the touches
  // are listed.
  std::vector<TouchPhase> StepAndReadPhases() {
    Step();
    std::vector<TouchPhase> phases;
    for (const Touch& touch : input.Touches()) phases.push_back(touch.Phase);
    return phases;
  }

  Input& input = Inject<Input>();
};

TEST_F(InputTest, SpreadsADoubleClickWithinOneFrameOverFour) {
  for (int click = 0; click < 2; ++click) {
    input.Post({InputEvent::MouseDown, {10, 20}});
    input.Post({InputEvent::MouseUp, {12, 20}});
  }
  // All four events were posted before the first frame, yet each press and each release gets a
  // frame of its own. Even frames show a press at x = 10 and odd ones a release at x = 12.
  for (int frame = 0; frame < 4; ++frame) {
    Step();
    const bool isDown = frame % 2 == 0;
    EXPECT_EQ(input.MousePressed(), isDown) << frame;
    EXPECT_EQ(input.MouseHeld(), isDown) << frame;
    EXPECT_EQ(input.MouseReleased(), !isDown) << frame;
    EXPECT_EQ(input.MousePosition().x, isDown ? 10 : 12) << frame;
    EXPECT_FALSE(input.TouchSupported());
  }
}

TEST_F(InputTest, TakesAFingerThroughItsPhasesWithoutTheMouse) {
  input.Post({InputEvent::FingerDown, {10, 10}, 7});
  input.Post({InputEvent::FingerMove, {30, 10}, 7});
  // Down and move were posted together, but the move is held back a frame so that Began is not
  // lost.
  EXPECT_THAT(StepAndReadPhases(), ElementsAre(Began));
  EXPECT_FALSE(input.MouseHeld());
  EXPECT_THAT(StepAndReadPhases(), ElementsAre(Moved));
  input.Post({InputEvent::FingerDown, {50, 30}, 8});
  EXPECT_THAT(StepAndReadPhases(), ElementsAre(Stationary, Began));
  // With two fingers down the pointer is their middle, here between (30, 10) and (50, 30).
  EXPECT_EQ(input.PointerPosition(), Vec2(40, 20));

  input.Post({InputEvent::FingerUp, {30, 10}, 7});
  input.Post({InputEvent::FingerUp, {50, 30}, 8});
  EXPECT_THAT(StepAndReadPhases(), ElementsAre(Ended, Ended));
  EXPECT_THAT(StepAndReadPhases(), ElementsAre());
  // Touch still counts as supported in the frame where the list has become empty, and stops
  // counting one frame later.
  EXPECT_TRUE(input.TouchSupported());
  Step();
  EXPECT_FALSE(input.TouchSupported());
}

TEST_F(InputTest, APinchKeepsItsMiddleAndLiftsBothFingersTogether) {
  std::vector<float> gaps;
  // Looks at the touches in each frame while the pinch runs. Requiring two whenever there are any
  // shows that the fingers go down and lift together.
  runtime->On(FramePhase::Layout).Subscribe(&listener, [&] {
    if (input.Touches().empty()) return;
    ASSERT_EQ(input.Touches().size(), 2);
    EXPECT_EQ(input.PointerPosition(), Vec2(200, 300));
    gaps.push_back(input.Touches()[1].Position.x - input.Touches()[0].Position.x);
  });
  player.Pinch({200, 300}, 100, 200, 2 * kFrameTime);
  // The gap grows by 50 in each of two frames, and the last 200 is the frame in which the fingers
  // lift.
  EXPECT_THAT(gaps, ElementsAre(100, 150, 200, 200));
}

TEST_F(InputTest, IgnoresASecondFingerWithoutMultiTouch) {
  input.MultiTouchEnabled = false;
  input.Post({InputEvent::FingerDown, {10, 10}, 1});
  input.Post({InputEvent::FingerDown, {90, 10}, 2});
  input.Post({InputEvent::FingerUp, {90, 10}, 2});
  // Neither the second finger's press nor its release may show up or disturb the first.
  EXPECT_THAT(StepAndReadPhases(), ElementsAre(Began));
  EXPECT_THAT(StepAndReadPhases(), ElementsAre(Stationary));
}

TEST_F(InputTest, ReadsTheWindowSystemsEvents) {
  const EventPump pump(input);
  // Pushes one SDL event and runs a frame, so the checks after each call see the effect of that
  // event.
  const auto deliver = [&](SDL_Event event) {
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    Step();
  };
  const auto windowEvent = [](Uint8 kind) { return SDL_Event{.window = {.type = SDL_WINDOWEVENT, .event = kind}}; };

  deliver({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
  EXPECT_FALSE(input.MouseHeld());
  deliver({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 0}});
  EXPECT_TRUE(input.MousePressed());
  // SDL counts rows from the top and the game from the bottom, and a position means the middle of
  // a pixel. In a view 960 high, row 0 therefore becomes 959.5.
  EXPECT_EQ(input.MousePosition(), Vec2(100.5f, 959.5f));
  deliver({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -2}});
  EXPECT_EQ(input.Wheel(), -2);
  deliver({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.5f, .y = 0.25f}});
  // Finger positions come as fractions of the window: 0.5 * 540 = 270 and (1 - 0.25) * 960 = 720.
  EXPECT_EQ(input.PointerPosition(), Vec2(270, 720));
  deliver({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
  EXPECT_TRUE(input.BackPressed());
  // A repeat sent by a key that is held down is not a new press.
  deliver({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}});
  EXPECT_FALSE(input.BackPressed());

  const Application& application = Inject<Application>();
  deliver(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  // Losing the focus alone does not put the game in the background; minimizing does.
  EXPECT_FALSE(application.HasFocus() || application.IsInBackground());
  deliver(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
  EXPECT_TRUE(application.IsInBackground());
  deliver(windowEvent(SDL_WINDOWEVENT_RESTORED));
  // No release of the left button was ever delivered, yet by now it must not count as held.
  EXPECT_FALSE(application.IsInBackground() || input.MouseHeld() || application.IsQuitRequested());
  deliver({.type = SDL_QUIT});
  EXPECT_TRUE(application.IsQuitRequested());
}

}  // namespace
}  // namespace Kavento
