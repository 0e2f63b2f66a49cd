/*
 * Runs the consent windows from their hidden start to the player's answer. Showing fills in the
 * description, lets the window take taps and starts the clock; accepting stores the consent,
 * passes it to ads and analytics, and fades the window out. Taps on links are sorted here into a
 * popup, the known addresses and the rest, which each window handles in its own way. The two
 * windows differ in their fades and in that last step.
 */
#include "library_ui/consent/consent_window.h"

#include "ads/ads_manager.h"
#include "engine/core/clock.h"
#include "engine/ui/ui_tweens.h"
#include "services/analytics/analytics_manager.h"
#include "shell/config/game_config.h"
#include "shell/debug/debug_manager.h"
#include "shell/feedback/native_popup_manager.h"
#include "shell/localization/localization_manager.h"
#include "shell/network/internet_manager.h"
#include "state/runtime_game_config.h"
#include "toolkit/text/text_pic_new.h"

namespace Kavento::Faceton {
namespace {

constexpr std::array<std::string_view, 2> kAddressLinks = {"terms", "privacy"};
constexpr float kFadeInTime = 0.7f;
constexpr float kFadeOutTime = 0.5f;
constexpr float kStepTime = 0.3f;
constexpr float kPagesDelay = 0.5f;

/// Leaves the words of a link as plain text.
void Unlink(std::string& text, std::string_view link) {
  size_t tag = text.find(fmt::format("<a href={}>", link));
  // Erases tags from the opening one up to and including "</a>", so "<a href=terms>Terms</a>"
  // becomes "Terms". Other tags inside the link go too. A link that is not found leaves the text
  // as it is.
  for (bool isLast = false; !isLast && text.find('>', tag) != text.npos; tag = text.find('<', tag)) {
    isLast = text.compare(tag, 4, "</a>") == 0;
    text.erase(tag, text.find('>', tag) + 1 - tag);
  }
}

}  // namespace

void ConsentWindow::Awake() {
  _canvasGroup->SetAlpha(0);
  _canvasGroup->BlocksRaycasts = false;
  _acceptWelcomeButton->OnClick.Subscribe(this, &ConsentWindow::OnAcceptGDPR);
  _gdprDescription->onHrefClick.Subscribe(this, &ConsentWindow::OpenLink);
}

void ConsentWindow::BeginShowing(float delay) {
  std::string description = LocalizationManager::GetValue("gdpr_formatted_text");
  for (const std::string_view link : kAddressLinks) {
    // A link without an address would lead nowhere, so its words stay but cannot be tapped.
    if (AddressOf(link).empty()) Unlink(description, link);
  }
  _gdprDescription->SetText(description);
  _canvasGroup->BlocksRaycasts = true;
  _showTime = Time::Now() + delay;
  AnalyticsManager::Instance->OnShowGDPR();
}

void ConsentWindow::OnAcceptGDPR() {
  // The flag doubles as the guard: it is true only between BeginShowing() and the first
  // acceptance, so a second tap during the fade does nothing.
  if (!std::exchange(_canvasGroup->BlocksRaycasts, false)) return;
  // The clock is in seconds: shown at 10 and accepted at 12.5 gives 2500.
  RuntimeGameConfig::GdprShowTimeMs = static_cast<int>((Time::Now() - _showTime) * 1000);
  RuntimeGameConfig::SetGdprAccepted(true);
  RuntimeGameConfig::IsShowGDPR = false;
  AdsManager::SetConsentState(true);
  AnalyticsManager::AppGDPRAction();
  // Stops a fade-in that is still running, which would otherwise work against the fade-out.
  Tweens::Kill(this);
  FadeOut();
}

void ConsentWindow::OpenLink(const std::string& link) {
  if (link == "options") {
    _nativePopupManager->ShowPopup("gdpr_options_heading", "gdpr_options", true);
  } else if (std::ranges::count(kAddressLinks, link) > 0) {
    InternetManager::OpenURL(AddressOf(link));
  } else {
    OpenOtherLink(link);
  }
}

std::string ConsentWindow::AddressOf(std::string_view link) const {
  // Any name but "terms" gets the privacy address, so callers pass only names from kAddressLinks.
  if (link == "terms") return _gameConfig->LinkTerms;
  return _gameConfig->GetRemoteConfigValue(GameEnums::RemoteConfigs::link_privacy_policy);
}

void UIGdprWindow::Show() {
  BeginShowing(0);
  Sequence(this).Append(TweenFade(*_canvasGroup, 1, kFadeInTime));
}

void UIGdprWindow::FadeOut() {
  // The object is switched off only after the fade, as it would vanish at once otherwise.
  Sequence(this).Append(TweenFade(*_canvasGroup, 0, kFadeOutTime)).AppendCallback([this] { Owner().SetActive(false); });
}

void UIGdprWindow::OpenOtherLink(const std::string& link) { DebugManager::LogError("Unknown link: " + link); }

void UIGdprWindowNew::Show() {
  if (RuntimeGameConfig::GdprAccepted()) return;
  BeginShowing(kPagesDelay);
  // Awake() hides only the whole window, so the page is hidden here for its own, later step.
  _pagesCanvasGroup->SetAlpha(0);
  Sequence(this).Append(TweenFade(*_canvasGroup, 1, kStepTime)).Append(TweenFade(*_pagesCanvasGroup, 1, kStepTime));
}

void UIGdprWindowNew::FadeOut() {
  // The reverse of Show(): the page goes first, then the backdrop. The object stays active, but is
  // transparent and takes no taps.
  Sequence(this).Append(TweenFade(*_pagesCanvasGroup, 0, kStepTime)).Append(TweenFade(*_canvasGroup, 0, kStepTime));
}

void UIGdprWindowNew::OpenOtherLink(const std::string& link) { InternetManager::OpenURL(link); }

}  // namespace Kavento::Faceton
