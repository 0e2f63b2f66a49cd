/*
 * Takes a rating request to the platform's own prompt or to this dialog, where the slider's value
 * drives both the stars and the rate button. Rating turns to the answer page, which offers the
 * store or the support. _isRated starts false at each opening and tells OnClosed whether leaving
 * is logged as a cancel.
 */
#include "shell/popups/ui_rate_us_dialog.h"

#include "services/analytics/analytics_bundle_id.h"
#include "services/analytics/analytics_manager.h"
#include "shell/config/game_config.h"
#include "shell/feedback/audio_manager.h"
#include "shell/feedback/native_popup_manager.h"
#include "shell/network/internet_manager.h"
#include "shell/network/zendesk_manager.h"
#include "shell/signals/image_list_signals.h"
#include "toolkit/prefs/user_prefs_manager.h"
#include "toolkit/text/text_pic_new.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::RemoteConfigs;

constexpr int kAnswerPage = 2;
/// Past the end of any schedule of offers.
constexpr int kLastOfferIndex = 999;

}  // namespace

void UIRateUsDialog::Awake() {
  UIScrollSnapBanner::Awake();
  _slider->OnValueChanged.Subscribe(this, &UIRateUsDialog::ShowStars);
  _rateButton->OnClick.Subscribe(this, &UIRateUsDialog::OnRateClick);
  _reviewButton->OnClick.Subscribe(this, &UIRateUsDialog::OnReviewClick);
  for (const Handle<Button>& button : _answerCloseButtons)
    button->OnClick.Subscribe(this, &UIRateUsDialog::OnCloseClick);
  _contactUsText->onHrefClick.Subscribe(this, [](const std::string& link) {
    if (link == "contact_us") ZendeskManager::Instance->OpenHelp(AnalyticsBundleId::BundleId());
  });
  OnCloseBanner.Subscribe(this, &UIRateUsDialog::OnClosed);
  _signalBus->Subscribe<ShowRateUsDialogSignal>(this, &UIRateUsDialog::OnShowSignal);
}

void UIRateUsDialog::OnShowSignal(const ShowRateUsDialogSignal& signal) {
  if (signal.Native) return _nativePopupManager->ShowRate();
  // A request that comes while the dialog is open is dropped, so the stars already chosen are
  // kept.
  if (IsOpen()) return;
  _isRated = false;
  _slider->SetValue(0);
  ShowStars();
  OpenBanner();
}

void UIRateUsDialog::OnClosed() {
  if (!_isRated) AnalyticsManager::LogRateUs(0, "cancel");
}

void UIRateUsDialog::ShowStars() {
  // With 3 chosen, stars 0 to 2 are lit and 3 and 4 are not. With 0 the button is off, so a rating
  // has at least one star.
  _rateButton->SetInteractable(ChosenStars() > 0);
  for (int star = 0; star < kStarCount; ++star) {
    _stars[star]->SetColor(star < ChosenStars() ? Theme::kReward : Theme::kTrack);
  }
}

void UIRateUsDialog::OnRateClick() {
  AudioManager::PlayOneShot(GameEnums::Sounds::Button);
  _isRated = true;
  AnalyticsManager::LogRateUs(ChosenStars(), "ok");
  // With a threshold of 4, ratings of 4 and 5 show the review panel and 1 to 3 the contact panel.
  const int leastForReview = _gameConfig->GetRemoteConfigValue(RemoteConfigs::rate_us_min_stars_for_review, 0);
  _reviewPanel->SetActive(ChosenStars() >= leastForReview);
  _contactPanel->SetActive(ChosenStars() < leastForReview);
  _scrollSnap->ChangePage(kAnswerPage);
}

void UIRateUsDialog::OnReviewClick() {
  // Only the way to the store writes these preferences; declining leaves them alone.
  UserPrefsManager::SetBoolean(GameEnums::UserPrefsKeys::disable_rateus, true, true);
  UserPrefsManager::SetInt(GameEnums::UserPrefsKeys::show_rate_us_index, kLastOfferIndex, true);
  InternetManager::OpenURL(fmt::format("market://details?id={0}", _gameConfig->AndroidUrlId));
  CloseBanner();
}

}  // namespace Kavento::Faceton
