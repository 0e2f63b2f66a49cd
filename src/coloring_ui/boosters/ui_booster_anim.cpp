/*
 * Plays the attention hop of a booster: an endless pulse that a delayed call ends, after which the
 * object eases back to rest.
 */
#include "coloring_ui/boosters/ui_booster_anim.h"

#include "engine/tween/transform_tweens.h"

namespace Kavento::Faceton {
namespace {

constexpr float kLegTime = 0.18f;
constexpr float kSwell = 1.12f;
constexpr float kLift = 20;
constexpr float kShowTime = 6;

}  // namespace

Tween TweenAttentionPulse(RectTransform& target, float lift) {
  // Four yoyo legs are two swells out and back, 4 * 0.18 = 0.72 seconds.
  const auto twice = [](const Tween& leg) { return leg.SetEase(Ease::InOutQuad).SetLoops(4, LoopType::Yoyo); };
  return Sequence(&target)
      .AppendInterval(0.8f)
      .Append(twice(TweenScale(target, kSwell, kLegTime)))
      .Join(twice(TweenAnchoredY(target, target.AnchoredPosition().y + lift, kLegTime)))
      .AppendInterval(0.4f)
      .SetLoops(Tween::kForever);
}

void UIBoosterAnim::ShowAnim() {
  // A call during a running hop neither restarts nor prolongs it.
  if (_sequence) return;
  _sequence = TweenAttentionPulse(Transform(), kLift);
  Tween::DelayedCall(this, kShowTime, [this] { StopAnim(); });
}

void UIBoosterAnim::StopAnim() {
  _sequence.Kill();
  // Killing the pulse can leave the object half swollen and lifted, so it is brought back to scale
  // 1 and y 0, its resting place.
  TweenScale(Transform(), 1, kLegTime);
  TweenAnchoredY(Transform(), 0, kLegTime);
}

}  // namespace Kavento::Faceton
