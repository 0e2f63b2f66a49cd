/*
 * Plays tweens and sequences on one target in frames of a quarter second and compares its x after
 * each frame. Easing is linear, so the expected values can be worked out by hand: a move from 0 to
 * 4 in half a second gains 2 a frame.
 */
#include "engine/tween/transform_tweens.h"
#include "support/runtime_test.h"

namespace Kavento {
namespace {

using testing::ElementsAre;

class TweenTest : public RuntimeTest {
 protected:
  Tween Move(float x, float duration) { return TweenAnchoredX(*target, x, duration).SetEase(Ease::Linear); }

  /// The position after each of some frames of a quarter second.
  std::vector<float> Watch(int frames) {
    std::vector<float> positions;
    for (int frame = 0; frame < frames; ++frame) {
      Step(1, 0.25);
      positions.push_back(target->AnchoredPosition().x);
    }
    return positions;
  }

  Handle<RectTransform> target = GameObject::Create("Target").Transform();
  int calls = 0;
};

TEST_F(TweenTest, LoopsOfEachKind) {
  // The first 0 is the delay, which is not repeated between loops. Where a loop ends, Restart
  // already shows the next one's start, 0 and not 4; Incremental adds 4 a loop and ends at 12.
  const std::pair<LoopType, std::vector<float>> cases[] = {{LoopType::Restart, {0, 2, 0, 2, 0, 2, 4, 4}},
                                                           {LoopType::Yoyo, {0, 2, 4, 2, 0, 2, 4, 4}},
                                                           {LoopType::Incremental, {0, 2, 4, 6, 8, 10, 12, 12}}};
  for (const auto& [type, expected] : cases) {
    calls = 0;
    target->SetAnchoredPosition({0, 0});
    Move(4, 0.5f).SetDelay(0.25f).SetLoops(3, type).OnComplete([&] { ++calls; });
    EXPECT_EQ(Watch(8), expected);
    // Completion is told once after the third loop, not once for each.
    EXPECT_EQ(calls, 1);
  }
}

TEST_F(TweenTest, AStepReadsItsStartWhenItsTurnComes) {
  Sequence(target)
      .Append(Move(4, 0.5f))
      .AppendCallback([&] { target->SetAnchoredPosition({100, 0}); })
      .AppendInterval(0.25f)
      .Append(Move(-10, 0.5f).SetRelative())
      .Join(TweenScale(*target, 2, 0.25f));
  // The first move ends in the second frame, where the callback puts the target at 100. After the
  // interval the relative move starts from there, not from 4, and goes to 90.
  EXPECT_THAT(Watch(6), ElementsAre(2, 100, 100, 95, 90, 90));
  EXPECT_EQ(target->LocalScale(), Vec2(2));
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ALoopingSequenceReplaysItsStepsAndCallbacks) {
  const Tween loop =
      Sequence(target).Append(Move(4, 0.5f)).InsertCallback(0.25f, [&] { ++calls; }).SetLoops(Tween::kForever);
  EXPECT_THAT(Watch(5), ElementsAre(2, 0, 2, 0, 2));
  // The callback is due at 0.25, 0.75 and 1.25 seconds.
  EXPECT_EQ(calls, 3);
  loop.Kill();
  EXPECT_THAT(Watch(1), ElementsAre(2));
}

TEST_F(TweenTest, KilledOrOrphanedItNeverCallsBack) {
  Move(4, 1).OnComplete([&] { ++calls; }).Kill();
  Sequence(target)
      .AppendCallback([&] { target->Owner().DestroyImmediate(); })
      .AppendCallback([&] { ++calls; })
      .Append(Move(4, 1));
  // This sequence belongs to an owner that outlives the target, yet it ends as well once the
  // target of its tween is gone.
  const Tween foreign = Sequence(Object::Process()).Append(Move(9, 1).OnComplete([&] { ++calls; }));
  RunFor(2);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(foreign.IsActive());
}

}  // namespace
}  // namespace Kavento
