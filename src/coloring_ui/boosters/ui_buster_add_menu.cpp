/*
 * Runs the panel that trades a rewarded video for booster uses. A tap on the video button closes
 * the panel and shows the video; a granted reward then runs the stored callback, and after a first
 * reward a routine may open the panel again with the double offer. _doubleFactor carries the stage
 * through this: 0 leads on to a double offer, any other value ends the chain. _blurShowed pairs an
 * opening with one closing, since CloseBanner can run twice for the same opening.
 */
#include "coloring_ui/boosters/ui_buster_add_menu.h"

#include "ads/ads_manager.h"
#include "coloring/picture/asset_image.h"
#include "coloring_ui/boosters/booster_look.h"
#include "coloring_ui/finish/ui_win_menu.h"
#include "coloring_ui/palette/result_animator.h"
#include "engine/render/display.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/builder.h"
#include "services/analytics/analytics_manager.h"
#include "shell/config/game_config.h"
#include "shell/feedback/audio_manager.h"
#include "shell/feedback/native_popup_manager.h"
#include "shell/input/back_button_manager.h"
#include "shell/localization/localization_manager.h"
#include "shell/network/internet_manager.h"
#include "shell/signals/viewer_signals.h"
#include "state/runtime_game_config.h"
#include "toolkit/overlay/ui_blackout_image.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::RemoteConfigs;

constexpr float kSlideTime = 0.5f;
constexpr int kVideoPage = 0;
constexpr int kNoVideoPage = 1;
/// The next video is asked for only when the first has closed, which is also when its reward comes.
constexpr float kNextVideoWait = 1;

/// A tap without a video flicks the pager to the page that says so, and it swings straight back.
void TurnBackAtRest(ScrollSnap& pager) {
  // Waits for the end of the page change, so the message has fully swung in before the pager turns
  // back. The return ends on the video page, which does not trigger another change.
  pager.OnChangeEnd.Subscribe(&pager, [&pager](int page) {
    if (page == kNoVideoPage) pager.ChangePage(kVideoPage);
  });
}

}  // namespace

void UIBusterAddMenu::Awake() {
  _addOffer.VideoButton->OnClick.Subscribe(this, &UIBusterAddMenu::OnRewardAdsClick);
  _doubleOffer.VideoButton->OnClick.Subscribe(this, &UIBusterAddMenu::OnRewardDoubleAdsClick);
  for (Button* button : {_addOffer.CloseButton, _doubleOffer.CloseButton, _doubleClaimButton}) {
    button->OnClick.Subscribe(this, &UIBusterAddMenu::CloseBanner);
  }
  TurnBackAtRest(*_addOffer.Pager);
  TurnBackAtRest(*_doubleOffer.Pager);
}

void UIBusterAddMenu::OpenBanner(GameEnums::SymbolItems symbol, RewardCallback rewardCallback, bool canUseFactor) {
  if (!CheckInternet()) return;
  // A fresh request forgets the factor of an earlier offer and stops a routine that still waits to
  // make one, which would otherwise replace this panel with its own. CoOfferDouble passes true, so
  // it neither loses the factor it has just set nor stops itself.
  if (!canUseFactor) {
    _doubleFactor = 0;
    StopAllRoutines();
  }
  // A factor other than 0 makes this reward the last.
  if (symbol == GameEnums::SymbolItems::AllIn) _doubleFactor = 1;
  _itemId = symbol;
  _callback = std::move(rewardCallback);

  OnOpenBanner();
  ShowOffer(canUseFactor);
  SlideTo(0);
}

bool UIBusterAddMenu::CheckInternet() const {
  if (InternetManager::CheckInternetConnection()) return true;
  _nativePopupManager->ShowPopup(LocalizationKey::check_internet_title, LocalizationKey::check_internet_text,
                                 LocalizationKey::ok);
  return false;
}

void UIBusterAddMenu::ShowOffer(bool isDouble) {
  _addOffer.Panel->SetActive(!isDouble);
  _doubleOffer.Panel->SetActive(isDouble);

  const Offer& offer = isDouble ? _doubleOffer : _addOffer;
  const BoosterLook look = BoosterLook::Of(_itemId);
  offer.Gem->SetColor(look.Gem);
  offer.Icon->SetIcon(look.Icon);
  offer.Name->SetText(
      LocalizationManager::ProcessResult(LocalizationManager::GetValue(isDouble ? look.DoubleOffer : look.Offer)));
  if (!isDouble) return;
  _doubleCelebration->Play();
  if (!_runtimeGameConfig->Settings()->GreenMode()) _doubleCelebration->PlayParticles();
}

// The screen counts its open windows, so an opening and a closing are each told once.
void UIBusterAddMenu::OnOpenBanner() {
  // When the panel is reopened while it still slides out, the flag is still set: the blur and the
  // signal are not repeated, and the panel slides back from where it is instead of jumping to the
  // edge.
  if (!std::exchange(_blurShowed, true)) {
    _blur->Activate();
    _content->SetAnchoredPosition({ClosedX(), 0});
    _content->Owner().SetActive(true);
    _signalBus->Fire(OnWindowSignal{.Status = true});
  }
  // Needed on a reopening too, because CloseBanner turned the touches off.
  _content->Owner().GetComponent<CanvasGroup>()->BlocksRaycasts = true;
  _backButtonManager->AddAction([this] { CloseBanner(); }, this);
  AdsManager::SetBannerActive(false);
}

void UIBusterAddMenu::CloseBanner() {
  // A second tap on the leaving panel must not ask for a second video, or a second gift.
  _content->Owner().GetComponent<CanvasGroup>()->BlocksRaycasts = false;
  _backButtonManager->RemoveAllActions(this);
  SlideTo(ClosedX()).OnComplete([this] { OnCloseBanner(); });
}

void UIBusterAddMenu::OnCloseBanner() {
  _content->Owner().SetActive(false);
  // The ad banner stays away while the win animation or the win menu is showing, even though this
  // panel is gone.
  if (!AssetImage::ShowWinAnim && !UIWinMenu::IsOpened) AdsManager::SetBannerActive(true);
  // After a video the panel is closed a second time, by the reward. The flag is false by then, so
  // the window count is not lowered twice.
  if (!std::exchange(_blurShowed, false)) return;
  _blur->Deactivate();
  _signalBus->Fire(OnWindowSignal{.Status = false});
}

Tween UIBusterAddMenu::SlideTo(float x) {
  // Only one slide may move the panel, or an opening and a closing would pull x in two directions.
  _moveTween.Kill();
  return _moveTween = TweenAnchoredX(*_content, x, kSlideTime);
}

// Turns the screen width from pixels into canvas units: 1080 pixels at a scale factor of 1.5 give
// 720, just far enough to move the panel out of view.
float UIBusterAddMenu::ClosedX() const { return static_cast<float>(Display::Size().x) / Canvas::ScaleFactor(); }

void UIBusterAddMenu::OnRewardAdsClick() {
  AudioManager::PlayOneShot(GameEnums::Sounds::Button);
  if (AdsManager::IsRewardedReady()) {
    // A ready video takes precedence; the free reward is only for when there is none, and the
    // pager's message is the last resort.
    ShowVideo(AdPlacements::kGetBooster);
  } else if (IsFreeWithoutVideo()) {
    InvokeRewardCallbackAndCloseBanner();
  } else {
    _addOffer.Pager->ChangePage(kNoVideoPage);
  }
}

void UIBusterAddMenu::OnRewardDoubleAdsClick() {
  AudioManager::PlayOneShot(GameEnums::Sounds::Button);
  if (!AdsManager::IsRewardedReady()) return _doubleOffer.Pager->ChangePage(kNoVideoPage);
  ShowVideo(AdPlacements::kDoubleBoosters);
}

// A missing entry counts as no uses, like a stored 0. A player with even one use left gets nothing
// free, whatever the remote setting says.
bool UIBusterAddMenu::IsFreeWithoutVideo() const {
  const BoosterMap& boosters = _runtimeGameConfig->Boosters();
  const bool hasUses = boosters.contains(_itemId) && boosters.at(_itemId) != 0;
  return !hasUses && _gameConfig->GetRemoteConfigBooleanValue(RemoteConfigs::free_action_if_no_rewards);
}

// Closes first: an answer that comes at once may open the double offer.
void UIBusterAddMenu::ShowVideo(const char* placement) {
  AnalyticsManager::LogRewardedAdBooster(RunState::ImageItemKey, EnumName(_itemId));
  CloseBanner();
  AdsManager::ShowRewarded(placement, Guarded(this, [this](RewardResult result) {
                             if (GrantsReward(result)) InvokeRewardCallbackAndCloseBanner();
                           }));
}

void UIBusterAddMenu::InvokeRewardCallbackAndCloseBanner() {
  // Both fields are emptied before the callback runs, so the same reward cannot be paid again and
  // a panel opened by the callback keeps its own values. With factor 0 the callback gets 0 and the
  // double offer may follow; with factor 3 it gets 3 and the chain ends.
  const RewardCallback callback = std::exchange(_callback, {});
  const std::uint32_t factor = std::exchange(_doubleFactor, 0);
  if (callback) callback(factor);
  CloseBanner();
  if (factor == 0) StartRoutine(CoOfferDouble(callback));
}

Routine UIBusterAddMenu::CoOfferDouble(RewardCallback callback) {
  const auto factor = _gameConfig->GetRemoteConfigValue(RemoteConfigs::booster_reward_modify_factor, 0u);
  // A factor of 0 or 1 would multiply nothing, so no offer is made. Neither is one made if no
  // video becomes ready in time.
  if (factor < 2 || !co_await WaitUntil(AdsManager::IsRewardedReady, kNextVideoWait)) co_return;
  // Set before opening, as the next reward reads it from the field.
  _doubleFactor = factor;
  OpenBanner(_itemId, std::move(callback), true);
}

}  // namespace Kavento::Faceton
