/*
 * Carries one request to unlock a picture from its opening to its answer. OpenBanner stores the
 * request, then tries to unlock at once, gives up, or shows the dialog, whose button leads to
 * TryUnlock. A reward or a free unlock ends in OnWatchedVideo, which runs the unlock callback,
 * while RunCloseCallback reports the end of the attempt. Both callbacks are emptied as they run,
 * so the paths that share them do not run one twice.
 */
#include "library_ui/unlock/ui_premium_image_banner.h"

#include "ads/ads_manager.h"
#include "library_ui/dialogs/dialog_preview.h"
#include "services/analytics/analytics_manager.h"
#include "shell/config/game_config.h"
#include "shell/feedback/audio_manager.h"
#include "shell/feedback/native_popup_manager.h"
#include "shell/localization/ui_localization_text.h"
#include "shell/network/internet_manager.h"
#include "state/runtime_game_config.h"
#include "toolkit/helpers/advanced_methods.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton {
namespace {

using AdvancedMethods::SafeInvoke;

// These numbers follow the order in which BuildPremiumImageBanner adds the pages: "Offer" is 0 and
// "Refusal" is 1.
constexpr int kButtonPage = 0;
constexpr int kNoVideoPage = 1;

}  // namespace

void UIPremiumImageBanner::OpenBanner(const std::string& imageId, const ImageModel& imageItem, bool hideBanner,
                                      Action<> callback, Action<> closeCallback) {
  _imageId = imageId;
  _hideAdsBanner = hideBanner;
  _isDaily = imageItem.Daily();
  _callback = std::move(callback);
  _closeCallback = std::move(closeCallback);

  if (RuntimeGameConfig::IsIgnorePlayAdsWindow()) {
    if (!TryUnlock()) RunCloseCallback();
  } else if (!InternetManager::CheckInternetConnection()) {
    _nativePopupManager->ShowPopup(LocalizationKey::check_internet_title, LocalizationKey::check_internet_text,
                                   LocalizationKey::ok);
    RunCloseCallback();
  } else {
    ShowPicture(imageItem);
    _rewardedScrollSnap->ChangePage(kButtonPage);
    OpenBanner();
  }
}

void UIPremiumImageBanner::OnCloseClick() {
  // This comes before CloseBanner because the OnCloseBanner handler set in Awake empties the
  // callback, and the player's refusal would then go unreported.
  RunCloseCallback();
  CloseBanner();
}

void UIPremiumImageBanner::Awake() {
  UIScrollSnapBanner::Awake();
  _rewardAdsButton->OnClick.Subscribe(this, &UIPremiumImageBanner::OnRewardAdsClick);
  _rewardedScrollSnap->OnChangeEnd.Subscribe(this, &UIPremiumImageBanner::OnRewardSelectionChangeEndEvent);
  // Once the dialog has closed, a video result that arrives later finds no close callback to run.
  OnCloseBanner.Subscribe(this, [this] { _closeCallback = {}; });
}

void UIPremiumImageBanner::OnSelectionChangeEnd(int page) {
  if (page == _closedPage) _preview->Release();
  UIScrollSnapBanner::OnSelectionChangeEnd(page);
}

void UIPremiumImageBanner::ShowPicture(const ImageModel& imageItem) {
  _title->SetKey(_isDaily ? "tomorrow_image" : "premium_image_title");
  _secretImage->SetActive(_isDaily);
  _isDaily ? _preview->Release() : _preview->Load(imageItem, GameEnums::DevicePower::HIGHT);
}

void UIPremiumImageBanner::OnRewardAdsClick() {
  AudioManager::PlayOneShot(GameEnums::Sounds::Button);
  TryUnlock() ? CloseBanner() : _rewardedScrollSnap->ChangePage(kNoVideoPage);
}

// A tap without a video swings the reward area out to the page that says so and straight back.
void UIPremiumImageBanner::OnRewardSelectionChangeEndEvent(int page) {
  // The way back ends on kButtonPage, which fails this test, so the swing stops after one round.
  if (page == kNoVideoPage) _rewardedScrollSnap->ChangePage(kButtonPage);
}

bool UIPremiumImageBanner::TryUnlock() {
  if (!AdsManager::IsRewardedReady()) {
    const bool isFree = _gameConfig->GetRemoteConfigBooleanValue(GameEnums::RemoteConfigs::free_action_if_no_rewards);
    // The free unlock runs the callback before TryUnlock returns, whereas a video only does so
    // from its result handler.
    if (isFree) OnWatchedVideo();
    return isFree;
  }
  AnalyticsManager::LogRewardedImage(_imageId, _isDaily ? "nextday" : "library");
  AdsManager::ShowRewarded(_isDaily ? AdPlacements::kUnlockImageNextDay : AdPlacements::kUnlockImage,
                           Guarded(this, [this](RewardResult result) {
                             // The unlock comes before the close callback. A video that earns no
                             // reward still runs the latter.
                             if (GrantsReward(result)) OnWatchedVideo();
                             RunCloseCallback();
                           }));
  return true;
}

void UIPremiumImageBanner::OnWatchedVideo() {
  if (_isDaily) {
    UserPrefsManager::SetString(GameEnums::UserPrefsKeys::lastUnlockedDailyKey, _imageId, true);
    // The stored key holds one id, so the next daily unlock replaces it. The picture in memory is
    // changed as well, before the callback runs; an id that is not found leaves just the stored
    // key.
    if (const auto image = _runtimeGameConfig->Images()->GetImage(_imageId)) image->Premium = false;
  }
  SafeInvoke(std::exchange(_callback, {}));
}

void UIPremiumImageBanner::RunCloseCallback() { SafeInvoke(std::exchange(_closeCallback, {})); }

}  // namespace Kavento::Faceton
