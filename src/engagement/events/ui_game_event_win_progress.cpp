/*
 * Plays the event's progress after a picture is finished. Init shows the state before that
 * picture, and LevelUp then fills the bar and, if a level was reached, lifts its box over the
 * overlay, opens it and fires the signal for the reward dialog. When that dialog closes,
 * OnGetRewardClosed calls the caller back, and after the last level of a stage it goes on to the
 * next stage or to the congratulations. _prevStage, set by Init, ties these steps together, so
 * Init(true) must come before LevelUp.
 */
#include "engagement/events/ui_game_event_win_progress.h"

#include <ranges>

#include "engagement/events/game_events_manager.h"
#include "engagement/events/ui_game_event_box.h"
#include "engine/core/signal_bus.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_tweens.h"
#include "shell/signals/viewer_signals.h"
#include "toolkit/overlay/ui_blackout_image.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

constexpr float kLightsTime = 0.3f;
constexpr float kFillTime = 0.5f;

constexpr Vec2 kGiftPosition{0, -7};
constexpr float kGiftFlightTime = 0.25f;
constexpr float kGiftZoomTime = 0.45f;
constexpr float kPauseBeforeOpening = 0.2f;
constexpr float kPauseAfterOpening = 0.5f;
constexpr float kHandOverTime = 0.25f;

constexpr float kPauseAfterReward = 0.6f;
constexpr float kCountDownTime = 0.9f;
constexpr float kEmptyingTime = 1;

}  // namespace

void UIGameEventWinProgress::Init(bool isImageCompleted) {
  _progressLights->SetAlpha(0);
  if (!isImageCompleted) return ShowCurrent();
  ShowEventLook();
  _prevStage = _events->GetPrevStage();
  // GameEventsManager already counts the new picture, so one is taken off: with 12 completed the
  // strip starts at 11.
  ShowStage(_prevStage, _events->GetCompletedCount() - 1, _events->GetPrevStageProgress(_prevStage));
}

void UIGameEventWinProgress::LevelUp(Action<> closeCallback) {
  _closedCallback = std::move(closeCallback);
  const Sequence sequence = Sequence(this)
                                .Append(TweenFade(*_progressLights, 1, kLightsTime))
                                .Append(TweenValue(*_slider, _events->GetStageProgress(_prevStage), kFillTime))
                                .AppendCallback([this] { ShowCount(_prevStage, _events->GetCompletedCount()); })
                                .Append(TweenFade(*_progressLights, 0, kLightsTime));

  const int level = _events->CheckLevelCompleted();
  const int levels = static_cast<int>(_boxes.size());
  // With no level reached the callback runs at once, while the bar's animation is still playing.
  if (level < 1 || levels == 0) return OnGetRewardClosed();
  // Levels count from 1 and the boxes repeat for each stage: with three boxes, level 5 gives (5 -
  // 1) % 3 = 1, the second box.
  const int index = (level - 1) % levels;
  _isLastLevelInStageCompleted = index + 1 == levels;
  AppendGift(sequence, index);
}

void UIGameEventWinProgress::AppendGift(const Sequence& sequence, int index) {
  UIGameEventBox& box = *_boxes[index];
  // The lift has to precede the flight, because kGiftPosition is measured from the centre anchors
  // that LiftBox sets. The box goes back to the bar after the overlay is off, as it is a child of
  // the overlay until then.
  sequence.AppendCallback([this, index] { LiftBox(*_boxes[index]); })
      .Append(TweenAnchoredPosition(box.Transform(), kGiftPosition, kGiftFlightTime))
      .Join(TweenScale(box.Transform(), 1, kGiftZoomTime).SetEase(Ease::OutBack))
      .AppendInterval(kPauseBeforeOpening);
  box.OpenHatAnim(sequence);
  sequence.AppendInterval(kPauseAfterOpening)
      .AppendCallback([this] { ShowAwards(); })
      .AppendInterval(kHandOverTime)
      .AppendCallback([this] { _blur->Deactivate(); })
      .AppendInterval(kHandOverTime)
      .AppendCallback([this, index] { PlaceBox(index); });
}

/// Puts the box over the dim overlay, where it is on the screen.
void UIGameEventWinProgress::LiftBox(UIGameEventBox& box) {
  // A new parent and new anchors would move the box, so its position is read before them and
  // restored after.
  const Vec2 position = box.Transform().Position();
  box.Owner().SetParent(&_blur->Owner());
  box.Transform().SetAnchors(Vec2(0.5f), Vec2(0.5f));
  box.Transform().SetPosition(position);
  _blur->Activate();
}

void UIGameEventWinProgress::ShowAwards() {
  _signalBus->Fire(GameEventGetAwardsSignal{.CloseCallback = Guarded(this, &UIGameEventWinProgress::OnGetRewardClosed),
                                            .PicId = _events->GetRewardImage(),
                                            .HintCount = _events->GetRewardHintCount(),
                                            .MagicWandCount = _events->GetRewardMagicWandCount()});
}

void UIGameEventWinProgress::OnGetRewardClosed() {
  // The callback is taken out of the field before it runs, so it runs once, and one that it stores
  // itself is not wiped.
  if (const Action<> callback = std::exchange(_closedCallback, {})) callback();
  // The flag is cleared as it is read, so a stage's ending plays once.
  if (!std::exchange(_isLastLevelInStageCompleted, false)) return;
  const auto next =
      _events->IsAllCompleted() ? &UIGameEventWinProgress::ShowAllCompleted : &UIGameEventWinProgress::EmptyStage;
  Tween::DelayedCall(this, kPauseAfterReward, Guarded(this, next));
}

void UIGameEventWinProgress::ShowAllCompleted() {
  // Made invisible before it is activated, so that it does not flash up at full size ahead of its
  // own animation.
  _allCompletedPanel->SetAlpha(0);
  _allCompletedPanel->Transform().SetLocalScale(0);
  _allCompletedPanel->Owner().SetActive(true);
  Sequence(this)
      .Append(TweenScale(_progressPanel->Transform(), 1.2f, 0.2f))
      .Append(TweenScale(_progressPanel->Transform(), 0, 0.6f))
      .Join(TweenFade(*_progressPanel, 0, 0.3f))
      .Append(TweenScale(_allCompletedPanel->Transform(), 1, 0.5f).SetEase(Ease::OutBounce))
      .Join(TweenFade(*_allCompletedPanel, 1, 0.6f).SetEase(Ease::InQuad));
}

void UIGameEventWinProgress::EmptyStage() {
  const float count = static_cast<float>(_boxes.size());
  // The last box goes first. With three boxes the delays are 0, 0.25 and 0.5, so the last to start
  // does so within the second that the bar takes to empty.
  for (float turn = 0; const auto& box : _boxes | std::views::reverse) box->Hide(turn++ / (count + 1));

  const int before = _events->GetLevelsCountBeforeStage(_prevStage);
  const float done = static_cast<float>(_events->GetStageCompletedCount(_prevStage));
  // The value falls from 0.9 to 0, so 10 pictures count down from 9. `before` is added because
  // ShowCount subtracts it again.
  Tween::FromTo(this, kCountDownTime, 0.0f, kCountDownTime, [=, this](float left) {
    ShowCount(_prevStage, before + static_cast<int>(left * done));
  }).SetEase(Ease::Linear);
  // Emptying takes 1 against 0.9 for the count, so the count has reached 0 when the next stage
  // replaces it.
  TweenValue(*_slider, 0, kEmptyingTime).OnComplete(Guarded(this, &UIGameEventWinProgress::ShowNextStage));
}

void UIGameEventWinProgress::ShowNextStage() {
  const int stage = _events->GetStage();
  ShowStage(stage, _events->GetCompletedCount(), _events->GetStageProgress(stage));
  float divisor = static_cast<float>(_boxes.size()) + 1;
  float delay = 1 / divisor;
  // The gaps shrink from box to box: with three, the delays are about 0.45, 0.62 and 0.76.
  for (const auto& box : _boxes) box->Show(delay += 1 / ++divisor);
}

UIGameEventWinProgress& BuildGameEventWinProgress(Node parent) {
  UIGameEventWinProgress& strip = *AddNode(parent, "EventStrip").Add<UIGameEventWinProgress>();
  LayOutStageBar(strip);
  const Shadow glow{{0, 0}, 28, Theme::kCard};
  // The negative inset makes the lights a frame that reaches 5 beyond the bar on each side.
  strip._progressLights = AddShape(strip._slider, "Lights", Theme::kCard, Image::kRound, glow).Inset(-5);
  strip._progressLights->SetStroke(6);
  return strip;
}

}  // namespace Kavento::Faceton
