/*
 * Runs the finish screen from ShowWinMenuSignal until the player leaves it. Open sets up the parts
 * for the status it is given and starts CoOpen, which fades in the background, brings in the
 * content and ends in FinishOpening. Until then _backBlock makes the buttons ignore presses. The
 * way out is either Close, which flies the picture back and switches the screen off, or
 * GoToLibrary, which fires EndViewerSignal behind a foreground that has faded in. IsOpened and
 * CurrentShowingFinishAnimation are static and outlive the screen, so OnDestroy clears them.
 */
#include "coloring_ui/finish/ui_win_menu.h"

#include "ads/ads_manager.h"
#include "coloring/camera/viewer_camera_manager.h"
#include "coloring_ui/finish/ui_win_menu_bottom_part.h"
#include "coloring_ui/finish/ui_win_picture.h"
#include "coloring_ui/sharing/picture_sharing.h"
#include "coloring_ui/sharing/ui_watermark_element.h"
#include "engagement/achievements/achievement_manager.h"
#include "engagement/events/game_events_manager.h"
#include "engagement/events/ui_game_event_win_progress.h"
#include "engine/core/random.h"
#include "engine/core/signal_bus.h"
#include "engine/core/string_utils.h"
#include "engine/render/camera.h"
#include "engine/scene/runtime.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "library_ui/tiles/ui_image_item_hint_anim.h"
#include "library_ui/unlock/ui_premium_image_banner.h"
#include "services/analytics/analytics_manager.h"
#include "shell/config/game_config.h"
#include "shell/feedback/audio_manager.h"
#include "shell/input/back_button_manager.h"
#include "shell/localization/localization_manager.h"
#include "shell/signals/image_list_signals.h"
#include "shell/signals/popup_signals.h"
#include "shell/signals/sharing_signals.h"
#include "shell/signals/viewer_signals.h"
#include "state/runtime_game_config.h"
#include "toolkit/overlay/ui_blackout_image.h"
#include "toolkit/prefs/user_prefs_manager.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::RemoteConfigs;
using Status = GameEnums::SharingMenuStatus;

constexpr float kOpenDelay = 0.5f;
constexpr float kSlideTime = 0.5f;
/// From the start of the slide until the buttons listen.
constexpr float kSettleTime = 1;
constexpr float kReplayBlockTime = 3;
constexpr int kLibraryHintRounds = 3;

void PlayClick() { AudioManager::PlayOneShot(GameEnums::Sounds::Button); }

std::string RandomCongratulation() {
  const std::vector<std::string> words = Split(LocalizationManager::GetValue("congratz_words"), '|');
  return words.at(Random::Range(0, static_cast<int>(words.size())));
}

/// A new game shows no finish screen.
[[maybe_unused]] const bool kClosedInEachNewGame = (Runtime::AddFreshStart([] {
                                                      // The comma operator drops the result of the
                                                      // registration and yields true, so the registration
                                                      // runs when the constant is initialised.
                                                      UIWinMenu::IsOpened = false;
                                                      UIWinMenu::CurrentShowingFinishAnimation = false;
                                                    }),
                                                    true);

}  // namespace

void UIWinMenu::Initialize() {
  _signalBus->Subscribe<ShowWinMenuSignal>(this, &UIWinMenu::Open);
  _signalBus->Subscribe<ColoringReplayFinishSignal>(this, [] { CurrentShowingFinishAnimation = false; });
  _canShowBanner = _gameConfig->GetRemoteConfigBooleanValue(RemoteConfigs::banner_all_screens);
  // The subscriptions above stay in place while the screen is off, and Open switches it on again.
  Owner().SetActive(false);
}

void UIWinMenu::Awake() {
  _closeButton->Owner().SetActive(_gameConfig->GetRemoteConfigBooleanValue(RemoteConfigs::display_back_winscreen));
  _closeButton->OnClick.Subscribe(this, &UIWinMenu::OnBackButtonClick);
  _restartButton->OnClick.Subscribe(this, &UIWinMenu::OnRestartClick);
  _replayButton->OnClick.Subscribe(this, &UIWinMenu::OnReplayClick);
  _goToLibraryButton->OnClick.Subscribe(this, [this] { GoToLibrary("more_pictures"); });
}

void UIWinMenu::OnDestroy() {
  IsOpened = false;
  CurrentShowingFinishAnimation = false;
}

void UIWinMenu::OnApplicationPause(bool paused) {
  _backBlock = false;
  if (!paused && IsOpened) AdsManager::SetBannerActive(_canShowBanner);
}

void UIWinMenu::Open(const ShowWinMenuSignal& signal) {
  // A routine left from an earlier opening could otherwise reach FinishOpening and lift the block
  // too soon.
  StopAllRoutines();
  Owner().SetActive(true);
  IsOpened = true;
  _backBlock = true;
  _currentStatus = signal.Status;
  // The banner stays away during the opening. CoOpen brings it back at the end, if the
  // configuration allows it on this screen.
  AdsManager::SetBannerActive(false);
  AnalyticsManager::LogWinShown();
  ShowStatus();
  ShowEventProgress();
  ShowSuggestions();
  StartRoutine(CoOpen(signal.AfterWinAnim));
}

// The status decides what is on view: a picture that was only started gets no congratulation, and
// restarting is offered for CompleteImage and GenerateScreen alone.
void UIWinMenu::ShowStatus() {
  _titleText->SetText(_currentStatus == Status::AlreadyStarted ? "" : RandomCongratulation());
  _restartButton->Owner().SetActive(_currentStatus == Status::CompleteImage ||
                                    _currentStatus == Status::GenerateScreen);
  _replayIcon->SetActive(CanReplay());
  _premiumImage->SetActive(
      RuntimeGameConfig::IsPremium(_runtimeGameConfig->Images()->GetImage(RuntimeGameConfig::ImageItemKey)));
  _watermark->Show();
}

void UIWinMenu::ShowEventProgress() {
  _gameEventProgressPanel->Owner().SetActive(IsEventPicture());
  if (!IsEventPicture()) return;
  _backgroundImage->SetBrush(_gameEventsManager->ImageBackColor());
  _gameEventProgressPanel->Init(IsEventPictureJustCompleted());
}

void UIWinMenu::ShowSuggestions() {
  _bottomPart->Show(IsEventPicture() || _canShowBanner);
  // Suggestions cannot be tapped before FinishOpening, in step with the block on the buttons.
  _bottomPart->SetInteractable(false);
  if (!_bottomPart->HasSuggestions()) return;
  // A player who has already started a picture from here is pointed to the library instead of to
  // the suggestions.
  if (UserPrefsManager::GetBoolean(GameEnums::UserPrefsKeys::image_from_win_screen_started)) {
    _goToLibraryHintAnim->ShowFullAnim(kLibraryHintRounds);
  } else {
    _bottomPart->ShowHintAnim();
  }
}

Routine UIWinMenu::CoOpen(bool afterWinAnim) {
  _header->SetAlpha(0);
  _content->SetAlpha(0);
  _content->Interactable = false;
  _picture->CoverScenePicture();
  _backgroundImage->SetAlpha(0);
  // The motion may still be the one from Close, which switches the screen off when it completes.
  // It must not do so to a screen that has just been reopened.
  _motion.Kill();
  _motion = TweenFade(*_backgroundImage, 1, kOpenDelay);
  co_await Seconds(kOpenDelay);

  ShowContent(afterWinAnim);
  StartRoutine(CoListenToBackKey());
  const Vec2 place = _picture->Transform().Parent()->WorldRect().Center();
  // The centre of the picture's place is turned into world coordinates, and its height is sent
  // with the sign reversed: 1.5 goes out as -1.5.
  _signalBus->Fire(OnSharingZoominSignal{.PositionY = -_pinchZoom->GetCamera().ScreenToWorldPoint(place).y});
  RuntimeGameConfig::AchievementManager->InGameCallback = {};
  // The slide takes half of this second, so the buttons stay blocked for another half after it.
  co_await Seconds(kSettleTime);

  if (IsEventPictureJustCompleted()) {
    // The gift would open unseen under the rating dialog.
    co_await WaitUntil([this] { return !_blur->IsHeld(); });
    // The panel gets FinishOpening as its callback, so the block lasts until the panel calls it.
    // The banner below does not wait for that.
    _gameEventProgressPanel->LevelUp(Guarded(this, &UIWinMenu::FinishOpening));
  } else {
    FinishOpening();
  }
  if (_canShowBanner) AdsManager::SetBannerActive(true);
}

// After the win animation the sheet is already in place and fades in; otherwise it is opaque and
// slides up from below by its own height. The sequence animates both, and the one that starts at
// its goal changes nothing.
void UIWinMenu::ShowContent(bool afterWinAnim) {
  RectTransform& sheet = _content->Transform();
  sheet.SetAnchoredPosition({0, afterWinAnim ? 0 : -sheet.Size().y});
  _content->SetAlpha(afterWinAnim ? 0 : 1);
  _content->Interactable = true;
  // Completed rather than killed, so that the background ends fully opaque before its tween is
  // replaced.
  _motion.Complete();
  _motion = Sequence(this)
                .Append(TweenAnchoredY(sheet, 0, kSlideTime))
                .Join(TweenFade(*_content, 1, kSlideTime).SetEase(Ease::InCirc))
                .Join(TweenFade(*_header, 1, kSlideTime).SetEase(Ease::InCirc));
  _picture->FlyToPlace(kSlideTime);
  if (_currentStatus != Status::AlreadyStarted && !_runtimeGameConfig->Settings()->GreenMode())
    _confetti->Effect.Play();
}

void UIWinMenu::FinishOpening() {
  _signalBus->Fire<ShowAchievementToastSignal>();
  _backBlock = false;
  _bottomPart->SetInteractable(true);
}

void UIWinMenu::Close() {
  // Stops CoOpen as well, which could otherwise show the banner or lift the block while the screen
  // is closing.
  StopAllRoutines();
  IsOpened = false;
  _backBlock = true;
  _sharing->Reset();
  _confetti->Effect.Clear();
  // An entry left behind would send the back key to a screen that is gone.
  _backButtonManager->RemoveAllActions(&_backObject);
  AdsManager::SetBannerActive(true);
  _signalBus->Fire<OnSharingZoomoutSignal>();

  _content->Interactable = false;
  _picture->FlyBack(kSlideTime);
  _motion.Kill();
  // The screen must stay active while it slides out, so it is switched off only when the sequence
  // is complete.
  _motion = Sequence(this)
                .Append(TweenAnchoredY(_content->Transform(), -_content->Transform().Size().y, kSlideTime))
                .Join(TweenFade(*_header, 0, Theme::kFadeTime))
                .Join(TweenFade(*_backgroundImage, 0, kSlideTime).SetEase(Ease::InCubic))
                .OnComplete([this] { Owner().SetActive(false); });
}

bool UIWinMenu::IsEventPicture() const {
  return _gameEventsManager->IsGameEventPicture(RuntimeGameConfig::ImageItemKey);
}

// Holds just for the picture whose colouring led here: the status excludes other ways of opening
// the screen, and the last finished id excludes event pictures completed earlier.
bool UIWinMenu::IsEventPictureJustCompleted() const {
  const std::string& key = RuntimeGameConfig::ImageItemKey;
  return _currentStatus == Status::FinishColoring && _gameEventsManager->IsCompleted(key) &&
         _gameEventsManager->LastFinishedImageId() == key;
}

bool UIWinMenu::CanReplay() const {
  return (_currentStatus == Status::FinishColoring || _currentStatus == Status::GenerateScreen) &&
         !_runtimeGameConfig->Settings()->GreenMode();
}

Routine UIWinMenu::CoListenToBackKey() {
  // The rating dialog opens just before this screen, and the key is its own until it has gone.
  co_await WaitUntil([this] { return !_blur->IsHeld(); });
  ListenToBackKey();
}

// The tag _backObject marks the entry as this screen's own, which lets Close remove it.
void UIWinMenu::ListenToBackKey() { _backButtonManager->AddAction(Guarded(this, &UIWinMenu::OnBack), &_backObject); }

void UIWinMenu::OnBackButtonClick() {
  if (_backBlock) return;
  PlayClick();
  // The button takes the same way as the back key. The entry is added here because
  // CoListenToBackKey may still be waiting for the dialog to go.
  ListenToBackKey();
  _backButtonManager->OnClick(&_backObject);
}

void UIWinMenu::OnBack() {
  // Also when the way out is blocked: the player has turned away from this screen, and the banner may come back.
  IsOpened = false;
  if (_currentStatus == Status::AlreadyStarted) {
    PlayClick();
    _signalBus->Fire(ContinueColoringImageSignal{.Continue = true});
    Close();
  } else if (_currentStatus == Status::CompleteImage) {
    Close();
  } else {
    // A press that is ignored must not use the entry up, or the next would reach the screen below.
    ListenToBackKey();
    // Set only when the press will count, since GoToLibrary ignores it while the block is on.
    if (!_backBlock && _currentStatus == Status::GenerateScreen) RuntimeGameConfig::SkipAds = true;
    GoToLibrary("back");
  }
}

void UIWinMenu::OnRestartClick() {
  if (_backBlock) return;
  PlayClick();
  AnalyticsManager::WinScreenAction("restart");
  const std::shared_ptr<ImageModel> picture = _runtimeGameConfig->Images()->GetImage(RuntimeGameConfig::ImageItemKey);
  // A premium picture first goes through the banner, which receives Restart as a callback.
  if (!RuntimeGameConfig::IsPremium(picture)) return Restart();
  _premiumImageBanner->OpenBanner(picture->Key, *picture, false, Guarded(this, &UIWinMenu::Restart), {});
}

void UIWinMenu::Restart() {
  _signalBus->Fire(ContinueColoringImageSignal{.Continue = false});
  Close();
}

void UIWinMenu::OnReplayClick() {
  if (_backBlock || !CanReplay() || CurrentShowingFinishAnimation) return;
  PlayClick();
  StartRoutine(CoBlockForReplay());
  _signalBus->Fire<ColoringReplayPlaySignal>();
}

// Blocks the buttons for a fixed time and hides the icon for as long as the replay runs. With a
// replay of 8 seconds, the buttons listen again after 3 and the icon returns after 8.
Routine UIWinMenu::CoBlockForReplay() {
  _backBlock = true;
  _replayIcon->SetActive(false);
  co_await Seconds(kReplayBlockTime);
  _backBlock = false;
  co_await WaitUntil([] { return !CurrentShowingFinishAnimation; });
  _replayIcon->SetActive(true);
}

void UIWinMenu::GoToLibrary(const std::string& reportedAction) {
  // An active foreground means that the way out has begun, so a second press must not start it
  // again.
  if (_backBlock || _whiteForeground->Owner().ActiveSelf()) return;
  AnalyticsManager::WinScreenAction(reportedAction);
  PlayClick();
  _sharing->Reset();
  _whiteForeground->Owner().SetActive(true);
  // The signal waits for the end of the fade, so that the foreground covers the change of screens.
  TweenFade(*_whiteForeground, 1, Theme::kFadeTime).OnComplete(Guarded(this, [this] {
    _signalBus->Fire<EndViewerSignal>();
    IsOpened = false;
  }));
}

}  // namespace Kavento::Faceton
