/*
 * Draws a box that is either closed with its goal number showing or open with a checkmark.
 * BuildGameEventBox assembles the parts, then Init sets colours and state at once, while
 * OpenHatAnim reaches the same open state by tweens. Hide and Show work on the box as a whole, one
 * through its opacity and the other through its scale.
 */
#include "engagement/events/ui_game_event_box.h"

#include "engagement/events/game_events_manager.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

constexpr Vec2 kOpenHatPos{228, 110};
constexpr Vec2 kCloseHatPos{0, 225};
/// Clockwise, so that the lid leans on the box.
constexpr Vec3 kOpenHatAngle{0, 0, -58};
constexpr float kHatTime = 0.4f;
constexpr float kTickTime = 0.5f;
constexpr float kHideTime = 0.4f;
constexpr float kShowTime = 0.5f;

}  // namespace

void UIGameEventBox::Init(int goalCount, int stage, bool isOpened) {
  SetColors(GameEventsManager::Instance->GetBoxTopColor(stage), GameEventsManager::Instance->GetBoxBottomColor(stage));
  SetGoal(goalCount, isOpened);
}

void UIGameEventBox::SetColors(Color top, Color bottom) {
  _hat->SetColor(top);
  _box->SetColor(bottom);
  for (const auto& loop : _bow) loop->SetColor(bottom);
}

void UIGameEventBox::SetGoal(int goalCount, bool isOpened) {
  _isOpened = isOpened;
  _goalCount->SetText(std::to_string(goalCount));
  // Number and checkmark are both set in either case, so the same box can be set again from open
  // to closed.
  _goalCount->SetAlpha(isOpened ? 0 : 1);
  _checkmark->SetAlpha(isOpened ? 1 : 0);
  _hat->Transform().SetAnchoredPosition(isOpened ? kOpenHatPos : kCloseHatPos);
  _hat->Transform().SetLocalEulerAngles(isOpened ? kOpenHatAngle : Vec3(0));
}

void UIGameEventBox::OpenHatAnim(const Sequence& sequence) {
  // Set before the tweens play, so the box already counts as opened while its lid is moving.
  _isOpened = true;
  // Append starts after what the sequence already holds, and the joined tweens run beside it. The
  // fades outlast the lid, so the group takes 0.5 seconds.
  sequence.Append(TweenLocalRotation(_hat->Transform(), kOpenHatAngle, kHatTime))
      .Join(TweenAnchoredPosition(_hat->Transform(), kOpenHatPos, kHatTime))
      .Join(TweenFade(*_goalCount, 0, kTickTime))
      .Join(TweenFade(*_checkmark, 1, kTickTime));
}

void UIGameEventBox::Hide(float delay) { TweenFade(*_canvasGroup, 0, kHideTime).SetDelay(delay); }

void UIGameEventBox::Show(float delay) {
  // Read before the scale is zeroed, since it is the size to grow back to. The box must therefore
  // stand at its full scale when Show is called.
  const float scale = Transform().LocalScale().x;
  // The last box to hide is still fading.
  Tweens::Kill(_canvasGroup);
  Transform().SetLocalScale(0);
  _canvasGroup->SetAlpha(1);
  // Through the delay the box stays at scale 0, so it is out of sight although its opacity is
  // already full.
  TweenScale(Transform(), scale, kShowTime).SetDelay(delay).SetEase(Ease::OutBounce);
}

UIGameEventBox& BuildGameEventBox(Node parent, float scale) {
  constexpr Color kShade = Theme::kInk.WithAlpha(0.12f);
  const Widget<UIGameEventBox> box = AddNode(parent, "Box").Size(0).Mirrored().Add<UIGameEventBox>();
  box.Transform().SetLocalScale(scale);
  // Lets Hide fade all the parts with one tween.
  box->_canvasGroup = box.Ensure<CanvasGroup>();

  // The reward colour on body, lid and bow is only a start; SetColors replaces it.
  box->_box = AddShape(box, "Body", Theme::kReward, 44).Size(360, 320).Shift(0, 30);
  AddShape(box->_box, "Shade", kShade).Height(44).Top()->SetRadius(44, Corners::Top);
  box->_goalCount = Theme::Label(box->_box, "Goal", Theme::kTitle.Sized(190).In(Theme::kCard).Center()).Top(36);
  box->_checkmark = AddIcon(box->_box, "Checkmark", "check-circle-fill", Theme::kCard).Size(190).Shift(0, -18);

  box->_hat = AddShape(box, "Lid", Theme::kReward, 28).Size(410, 90);
  // The loops are children of the lid, so they move and turn with it. They mirror each other, at
  // -54 and 54 across with tilts of -24 and 24 degrees.
  for (const float side : {-1.0f, 1.0f}) {
    const Widget<Image> loop =
        AddShape(box->_hat, "Bow", Theme::kReward, Image::kRound).Size(124, 80).Shift(side * 54, 88);
    loop->SetStroke(24);
    loop.Transform().SetLocalEulerAngles({0, 0, side * 24});
    box->_bow.push_back(loop);
  }
  AddShape(box->_hat, "Ribbon", Theme::kCard.WithAlpha(0.55f)).Width(72);
  return *box;
}

}  // namespace Kavento::Faceton
