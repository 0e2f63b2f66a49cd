/*
 * Plays the pending achievement toasts one by one on a single banner. ShowToast starts one
 * routine, which takes toasts from the achievement manager until none is left and then deactivates
 * the banner. CoShow runs each toast through slide-in, wait and slide-out, while the drag handlers
 * and the blackout signals steer it through _wasDrag and _pause. A tap leaves the achievement in
 * RuntimeGameConfig for the menu to pick up.
 */
#include "engagement/achievements/ui_achievement_toast.h"

#include "engagement/achievements/achievement_view.h"
#include "engine/core/signal_bus.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "shell/feedback/audio_manager.h"
#include "shell/localization/localization_manager.h"
#include "shell/scenes/scene_loader.h"
#include "shell/signals/main_menu_signals.h"
#include "shell/signals/popup_signals.h"
#include "shell/signals/sharing_signals.h"
#include "state/runtime_game_config.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

constexpr float kNormalWidth = 712;
constexpr float kGotoClaimWidth = 800;
constexpr float kNormalTextRight = 15;
constexpr float kGotoClaimTextRight = 120;
constexpr float kHiddenOffset = 500;
constexpr float kFlickDistance = 30;

constexpr double kPauseBetween = 1;
constexpr double kDisplayTime = 7;
constexpr float kSlideTime = 1;
constexpr float kFadeInTime = 0.31f;
constexpr float kFadeOutTime = 0.5f;

std::string ProgressTextOf(const AchievementManager::Toast& toast) {
  using namespace LocalizationManager;
  using enum LocalizationKey;
  constexpr int kPercent = 100;
  // CompletedPercents is a fraction, with 1 for complete.
  if (toast.CompletedPercents >= 1) return GetValue(toast.CanClaim ? badge_unlocked : achievement_completed);
  if (toast.GoalCount <= kPercent) return Format(achievements_toast_fraction_text, toast.CurrentCount, toast.GoalCount);
  // Goals above 100 show a percentage. The cast cuts decimals, so 0.999 gives 99 and 100 does not
  // appear early.
  return Format(achievements_toast_percent_text, static_cast<int>(toast.CompletedPercents * kPercent));
}

}  // namespace

void UIAchievementToast::OnBeginDrag(const PointerEventData& event) { _dragStartPos = event.Position; }

void UIAchievementToast::OnDrag(const PointerEventData& event) {
  if (!_dragStartPos) return;
  // Dividing by the scale factor turns the movement into canvas units, so a flick needs the same
  // distance at any resolution.
  const Vec2 moved = (event.Position - *_dragStartPos) / Canvas::ScaleFactor();
  // The move must be longer than 30 and steeper than it is wide. At scale 2, a move of (20, 80)
  // becomes (10, 40) and counts. The flag stays set if the finger then moves back.
  _wasDrag |= moved.y > kFlickDistance && moved.y > std::abs(moved.x);
}

void UIAchievementToast::Awake() {
  _toastButton->OnClick.Subscribe(this, &UIAchievementToast::OnToastClick);
  _signalBus->Subscribe<ShowAchievementToastSignal>(this, &UIAchievementToast::ShowToast);
  _signalBus->Subscribe<ForceHideAchievementToastSignal>(this, &UIAchievementToast::Close);
  // The dim overlay fires these in the main menu alone.
  _signalBus->Subscribe<ShowBlackoutImageSignal>(this, [this] { _pause = true; });
  _signalBus->Subscribe<HideBlackoutImageSignal>(this, [this] { _pause = false; });
  // The resting height has to be read before ShowToast first moves the banner, as both slides are
  // measured from it.
  _startPosY = Transform().AnchoredPosition().y;
  Close();
}

void UIAchievementToast::OnDisable() {
  _motion.Kill();
  _toast.reset();
}

void UIAchievementToast::ShowToast() {
  // A running routine fetches later toasts itself, so a second signal needs no second routine.
  if (_showRoutine || !RuntimeGameConfig::AchievementManager->HasToasts()) return;
  // Transparent and 500 above its place before it is activated, the banner stays unseen through
  // the first pause.
  _canvasGroup->SetAlpha(0);
  Transform().SetAnchoredPosition({0, _startPosY + kHiddenOffset});
  Owner().SetActive(true);
  _showRoutine = StartRoutine(CoShowToasts());
}

void UIAchievementToast::OnToastClick() {
  if (!_toast) return;
  AudioManager::PlayOneShot(GameEnums::Sounds::Button);
  // Both values are copied before Close, which empties _toast through OnDisable, and before the
  // signal, whose receiver reads them.
  RuntimeGameConfig::LastToastAchievementType = _toast->AchievementType;
  RuntimeGameConfig::AutoClaimAchievement = _toast->CanClaim;
  Close();
  if (!SceneLoader::Instance->IsViewer()) {
    return _signalBus->Fire(OpenMainTabPageSignal{.TabId = GameEnums::MainMenuTabs::Achievements});
  }
  RuntimeGameConfig::GoToAchievements = true;
  _signalBus->Fire<GoToMainMenuSignal>();
}

Routine UIAchievementToast::CoShowToasts() {
  co_await Unpaused();
  while (true) {
    co_await Seconds(kPauseBetween);
    // The toast is fetched after this wait, so none is taken while a dialog is open.
    co_await Unpaused();
    const std::optional<Toast> toast = RuntimeGameConfig::AchievementManager->GetToast();
    if (!toast) break;
    co_await CoShow(*toast);
  }
  Close();
}

// The toast is taken by value because the coroutine uses it across suspensions.
Routine UIAchievementToast::CoShow(Toast toast) {
  const Achievement* const achievement =
      RuntimeGameConfig::AchievementManager->Settings().GetAchievement(toast.AchievementType);
  if (!achievement) co_return;
  SetUp(toast, *achievement);
  _toast = toast;
  _wasDrag = false;
  // A drag begun on the previous toast must not dismiss this one; OnDrag ignores it until a new
  // drag begins.
  _dragStartPos.reset();

  _motion = Sequence(this)
                .Append(TweenAnchoredY(Transform(), _startPosY, kSlideTime))
                .Join(TweenFade(*_canvasGroup, 1, kFadeInTime));
  // The slide-in is not awaited, so the 7 seconds include its 1 second and a flick can cut it
  // short.
  co_await WaitUntil([this] { return _wasDrag; }, kDisplayTime);
  co_await Unpaused();

  // After an early flick the slide-in may still run, and would pull the banner against the
  // slide-out.
  _motion.Kill();
  _motion = Sequence(this)
                .Append(TweenAnchoredY(Transform(), _startPosY + kHiddenOffset, kSlideTime))
                .Insert(kSlideTime - kFadeOutTime, TweenFade(*_canvasGroup, 0, kFadeOutTime));
  co_await _motion;
  _toast.reset();
}

WaitUntil UIAchievementToast::Unpaused() const {
  return WaitUntil([this] { return !_pause; });
}

void UIAchievementToast::SetUp(const Toast& toast, const Achievement& achievement) {
  Node(*this).Width(toast.CanClaim ? kGotoClaimWidth : kNormalWidth);
  // Read, changed and written back, so that the other three sides keep their padding.
  Edges padding = _textVerticalLayoutGroup->Padding();
  padding.Right = toast.CanClaim ? kGotoClaimTextRight : kNormalTextRight;
  _textVerticalLayoutGroup->SetPadding(padding);
  _claimIcon->SetActive(toast.CanClaim);
  ShowBadge(*_icon, achievement, toast.CompletedPercents >= 1);
  _description->SetText(DescriptionOf(achievement));
  _completed->SetText(ProgressTextOf(toast));
  _completed->SetFont(toast.CanClaim ? FontWeight::ExtraBold : FontWeight::SemiBold);
  _completed->SetColor(toast.CanClaim ? Theme::kAccent : Theme::kSecondary);
}

}  // namespace Kavento::Faceton
