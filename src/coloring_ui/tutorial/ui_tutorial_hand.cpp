/*
 * Acts out a tutorial step as a looping tween of a hand and its touch marks. Play picks a tap or a
 * two-finger move, keeps the step's place finder and stores the tween. While that tween lives,
 * LateUpdate asks the finder for a position and moves the root there, so the gesture animates
 * children around a point that moves separately.
 */
#include "coloring_ui/tutorial/ui_tutorial_hand.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_tweens.h"

namespace Kavento::Faceton {
namespace {

// The axis is 0.5 long, so marks at plus and minus axis times gap lie exactly the gap apart: 140
// gives (56, -42) and (-56, 42).
constexpr Vec2 kFingerAxis{0.4f, -0.3f};
constexpr float kNarrowGap = 140;
constexpr float kWideGap = 560;
constexpr float kRestTime = 0.45f;

}  // namespace

Tween UITutorialHand::Play(const TutorialStep& step) {
  _place = step.Place;
  _secondTouch->Owner().SetActive(step.Gesture != TutorialGesture::Tap);
  const Sequence gesture = step.Gesture == TutorialGesture::Tap      ? Tap()
                           : step.Gesture == TutorialGesture::Spread ? MoveFingers(kNarrowGap, kWideGap)
                                                                     : MoveFingers(kWideGap, kNarrowGap);
  return _gesture = gesture.AppendInterval(kRestTime).SetLoops(Tween::kForever);
}

void UITutorialHand::LateUpdate() {
  // The finder is called only while a gesture is held, as it is unset before the first Play.
  const std::optional<Vec2> place = _gesture ? _place() : std::nullopt;
  _group->SetAlpha(place ? 1 : 0);
  if (place) Transform().SetPosition(*place);
}

Sequence UITutorialHand::Tap() {
  _hand->SetAnchoredPosition({0, 0});
  _hand->SetLocalScale(1);
  _touch->Transform().SetAnchoredPosition({0, 0});
  const auto ripple = [this](float time) {
    _touch->Transform().SetLocalScale(Lerp(0.3f, 1.5f, time));
    _touch->SetAlpha(1 - time);
  };
  // Leaves the touch at alpha 0, since the ripple starts only 0.2 s into the press.
  ripple(1);
  return Sequence(this)
      .Append(TweenScale(*_hand, 0.86f, 0.25f).SetLoops(2, LoopType::Yoyo))
      .Insert(0.2f, Tween::FromTo(this, 0.0f, 1.0f, 0.6f, ripple));
}

Sequence UITutorialHand::MoveFingers(float fromGap, float toGap) {
  // Undoes the scale and alpha that Tap may have left behind.
  _hand->SetLocalScale(1);
  _touch->Transform().SetLocalScale(1);
  _touch->SetAlpha(1);
  const auto place = [this](float gap) {
    _hand->SetAnchoredPosition(kFingerAxis * gap);
    _touch->Transform().SetAnchoredPosition(kFingerAxis * gap);
    _secondTouch->Transform().SetAnchoredPosition(-kFingerAxis * gap);
  };
  place(fromGap);
  return Sequence(this).Append(Tween::FromTo(this, fromGap, toGap, 1, place).SetEase(Ease::InOutCubic));
}

}  // namespace Kavento::Faceton
