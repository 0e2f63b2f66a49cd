/*
 * Steps tweens in quarters of a second and compares the values after each frame. Fades run
 * linearly over one second, so a frame is worth exactly 0.25 of opacity and delays, restarts and
 * reversals show up as plain lists of numbers. A shared counter records the finish callbacks,
 * which some runs must make once and others not at all.
 */
#include "support/runtime_test.h"
#include "toolkit/tweens/ui_tweeners.h"

namespace Kavento::Faceton {
namespace {

using testing::ElementsAre;

class UITweenerTest : public RuntimeTest {
 protected:
  UICanvasAlphaTween& NewFade(UITweenOptions options = {}) {
    options.SpeedCurve = Ease::Linear;
    group.SetAlpha(0);
    auto& fade = object.AddComponent<UICanvasAlphaTween>(group, 1, options);
    // One frame passes between adding the component and the first Play, so the tween is already in
    // place on its object.
    NextQuarter();
    return fade;
  }

  void NextQuarter() { Step(1, 0.25); }

  /// The opacity now and after each of some frames.
  std::vector<float> Watch(int frames) {
    // The first entry is taken before a frame passes. It shows what Play did by itself.
    std::vector<float> seen{group.Alpha()};
    for (int frame = 0; frame < frames; ++frame) {
      NextQuarter();
      seen.push_back(group.Alpha());
    }
    return seen;
  }

  // The order matters: group is a component of object and needs it to be initialized first.
  GameObject& object = GameObject::Create("Panel");
  CanvasGroup& group = object.AddComponent<CanvasGroup>();
  int calls = 0;
  Action<> count = [this] { ++calls; };
};

TEST_F(UITweenerTest, TakesItsFirstStepAtOnceAndCallsBackOnce) {
  UICanvasAlphaTween& fade = NewFade();
  fade.ManageRaycasts = true;
  fade.Reset();
  EXPECT_FALSE(group.BlocksRaycasts);
  fade.Play(true, nullptr, count);
  EXPECT_THAT(Watch(5), ElementsAre(0.25, 0.5, 0.75, 1, 1, 1));
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(group.BlocksRaycasts);

  // The fade is already at its end, so Play calls back at once and does not stay active.
  fade.Play(true, nullptr, count);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(fade.Active());
}

TEST_F(UITweenerTest, ALoopWaitsItsDelayAtEveryRestartThoughABackwardRunSkipsTheFirst) {
  UICanvasAlphaTween& fade = NewFade({.Delay = 0.4f, .ReverseIgnoreDelay = true, .Loop = true});
  // A backward run needs somewhere to come from, so the fade is put at 1 first.
  fade.SetToFinishValue();
  fade.Play(false, nullptr, count);
  // The first run skips the delay and starts at 0.75. The restart keeps the value at 0 until the
  // 0.4 seconds are over, and no round of the loop calls back.
  EXPECT_THAT(Watch(8), ElementsAre(0.75, 0.5, 0.25, 0, 0, 0, 0, 0.5, 0.25));
  EXPECT_TRUE(fade.Active());
  EXPECT_EQ(calls, 0);
}

TEST_F(UITweenerTest, ANewRunResumesFromThePresentValueAndDropsTheOldCallback) {
  UICanvasAlphaTween& fade = NewFade({.Delay = 0.5f, .ReverseIgnoreDelay = true});
  fade.Play(true, nullptr, count);
  // Play uses up the first 0.25 of the delay and the next frame the rest, so the opacity first
  // rises in the second frame.
  EXPECT_THAT(Watch(4), ElementsAre(0, 0, 0.25, 0.5, 0.75));
  // Starting from 0.75, the step taken at once gives 0.5.
  fade.Play(false);
  EXPECT_THAT(Watch(3), ElementsAre(0.5, 0.25, 0, 0));
  EXPECT_EQ(calls, 0);
}

TEST_F(UITweenerTest, ReplayedFromItsCallbackItKeepsTheNewRun) {
  for (const bool endsInItsFirstStep : {false, true}) {
    UICanvasAlphaTween& fade = NewFade();
    // From the finish value the callback runs inside Play itself; otherwise it runs in a later
    // frame. In both cases the end of the old run must not switch off the run that the callback
    // started.
    if (endsInItsFirstStep) fade.SetToFinishValue();
    calls = 0;
    fade.Play(true, nullptr, [&] { fade.Play(false, nullptr, count); });
    if (!endsInItsFirstStep) Watch(4);
    EXPECT_TRUE(fade.Active());
    Watch(4);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(group.Alpha(), 0);
  }
}

TEST_F(UITweenerTest, SwitchedOffItSnapsBackAndWithNoHostItCallsBackAtOnce) {
  UICanvasAlphaTween& fade = NewFade();
  fade.Play(true, nullptr, count);
  object.SetActive(false);
  // Deactivating the object returns the opacity to its start of 0 and drops the callback.
  EXPECT_THAT(Watch(1), ElementsAre(0, 0));
  EXPECT_EQ(calls, 0);
  fade.Play(true, nullptr, count);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(group.Alpha(), 0);
}

TEST_F(UITweenerTest, InPercentModeARectangleShrinksAboutItsCentre) {
  object.Transform().SetSizeDelta({200, 100});
  RectTransform& rect = object.CreateChild("Inner").Transform();
  // Stretched anchors turn the offsets into insets from the 200 by 100 parent. Half the size is
  // 100 by 50, which leaves 50 at each side and 25 above and below.
  rect.SetAnchors({0, 0}, {1, 1});
  auto& shrink = object.AddComponent<UIRectTransformTweenScale>(rect, Vec2(0));
  shrink.FinishPercentValue = 0.5f;
  NextQuarter();
  shrink.Play(true);
  Watch(5);
  EXPECT_EQ(rect.OffsetMin(), Vec2(50, 25));
  EXPECT_EQ(rect.OffsetMax(), Vec2(-50, -25));
}

}  // namespace
}  // namespace Kavento::Faceton
