/*
 * Ties the controls around the picture to the rest of the colouring screen, mostly through
 * signals. A picture that is only viewed gets just the ways out; otherwise the hints, the badge,
 * the top bar and the progress are connected as well. Leaving is a chain: SaveBeforeBack asks for
 * a save, the save's callback fires EndViewerSignal, and LoadPreviousScene loads the project list,
 * after an interstitial unless it is skipped. The white-out raised by a finishing save doubles as
 * the mark that leaving has begun.
 */
#include "coloring_ui/menu/ui_viewer_menu.h"

#include "ads/ads_manager.h"
#include "coloring/camera/camera_manager.h"
#include "coloring/camera/viewer_camera_manager.h"
#include "coloring/picture/asset_image.h"
#include "coloring/polygons/layer_symbol_item.h"
#include "coloring/tutorial/tutorial_manager.h"
#include "coloring_ui/boosters/ui_promo_hint_badge.h"
#include "coloring_ui/hints/ui_first_color_hint.h"
#include "coloring_ui/menu/ui_win_salute.h"
#include "coloring_ui/music/ui_music_menu.h"
#include "coloring_ui/palette/ui_symbols_panel.h"
#include "engagement/achievements/achievement_manager.h"
#include "engine/core/clock.h"
#include "engine/core/signal_bus.h"
#include "engine/input/input.h"
#include "engine/scene/runtime.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_tweens.h"
#include "shell/debug/debug_manager.h"
#include "shell/feedback/audio_manager.h"
#include "shell/feedback/native_popup_manager.h"
#include "shell/input/back_button_manager.h"
#include "shell/lifecycle/coroutine_manager.h"
#include "shell/network/internet_manager.h"
#include "shell/scenes/scene_loader.h"
#include "shell/signals/image_list_signals.h"
#include "shell/signals/popup_signals.h"
#include "shell/signals/sharing_signals.h"
#include "shell/signals/viewer_signals.h"
#include "state/runtime_game_config.h"
#include "toolkit/tweens/ui_tweeners.h"

namespace Kavento::Faceton {
namespace {

// Seconds without a fill before the booster animation plays.
constexpr float kBoosterAnimTime = 3;
/// Of the whole bar, in a second.
constexpr float kProgressSpeed = 0.25f;
constexpr float kStripHiddenY = -300;
constexpr float kStripSlideTime = 0.5f;
/// Beyond this zoom coefficient the toggle zooms in.
constexpr float kOverviewZoom = 0.5f;

/// A new game has not asked for the tutorial yet.
[[maybe_unused]] const bool kNoTutorInEachNewGame =
    (Runtime::AddFreshStart([] { UIViewerMenu::ShowTutor = false; }), true);

}  // namespace

void UIViewerMenu::Initialize() {
  // The flag is static and outlives the screen, so a hint left unfinished in the previous picture
  // must not hold other hints back in this one.
  ShowTutor = false;
  _backButton->OnClick.Subscribe(this, &UIViewerMenu::OnBackButtonClick);
  _signalBus->Subscribe<EndViewerSignal>(this, &UIViewerMenu::LoadPreviousScene);
  _signalBus->Subscribe<SaveDataSignal>(this, &UIViewerMenu::OnSaveData);
  _signalBus->Subscribe<ContinueColoringImageSignal>(this, &UIViewerMenu::OnContinueColoringImage);
  _signalBus->Subscribe<GoToMainMenuSignal>(this, &UIViewerMenu::OnGoToMainMenuSignal);

  if (AssetImage::IsOnlyViewed()) {
    // The strip stays in the scene, so besides being transparent it has to let touches through to
    // the picture.
    _symbolsPanel->SetAlpha(0);
    _symbolsPanel->BlocksRaycasts = false;
  } else {
    InitializeColoring();
  }
}

void UIViewerMenu::InitializeColoring() {
  // This is a setting of the shared input, which Dispose turns off again for the other screens.
  Inject<Input>().MultiTouchEnabled = true;
  // Hints that were earned in the tutorial would be lost with its counts.
  if (!TutorialManager::Activate()) _promoBadge->Begin();
  if (!RunState::IsShowBoosterAnimInThisSession) StartRoutine(CoAnimateBoosterWhenIdle());
  _salute->Begin();

  // The manager outlives the screen, so the callback is guarded by this object here and cleared in
  // Dispose.
  RuntimeGameConfig::AchievementManager->InGameCallback =
      Guarded(this, [this] { _signalBus->Fire<ShowAchievementToastSignal>(); });
  _signalBus->Fire<ShowAchievementToastSignal>();

  _signalBus->Subscribe<PlayViewerTweenSignal>(this, &UIViewerMenu::PlayTopButtonsTween);
  _signalBus->Subscribe<ActionLayerImageSignal>(this, &UIViewerMenu::OnActionLayerImage);
  _signalBus->Subscribe<SetSymbolSignal>(this, &UIViewerMenu::OnSetSymbol);
  InitializeTopBar();
  if (!RunState::TutorShowed) _firstColorHint->Begin();
}

void UIViewerMenu::InitializeTopBar() {
  // Outside the tutorial the bar stands in place at once, without sliding in. During the tutorial
  // it stays out of sight, and SetTopBarShown leaves it there too.
  if (!TutorialManager::Activate()) _topTweener->SetToFinishValue();
  _signalBus->Subscribe<HideVieverButtonsSignal>(this, [this] { SetTopBarShown(false); });
  _signalBus->Subscribe<OnSharingZoominSignal>(this, [this] { SetTopBarShown(false); });
  _signalBus->Subscribe<OnSharingZoomoutSignal>(this, [this] { SetTopBarShown(true); });
  _signalBus->Subscribe<ProgressImageSignal>(this, &UIViewerMenu::OnProgressImage);

  _musicButton->OnClick.Subscribe(this, [this] {
    AudioManager::PlayOneShot(GameEnums::Sounds::Button);
    _musicMenu->Open();
  });
  _okButton->OnClick.Subscribe(this, [this] { _pinchZoom->ZoomByButton(); });
  _pinchZoom->onZooming.Subscribe(this, &UIViewerMenu::OnChangeZoom);
}

void UIViewerMenu::Dispose() {
  Inject<Input>().MultiTouchEnabled = false;
  // The manager may be empty by the time the screen is disposed.
  if (const auto& achievements = RuntimeGameConfig::AchievementManager) achievements->InGameCallback = {};
}

void UIViewerMenu::SetInputBlocked(bool blocked) {
  _blockZone->SetActive(blocked);
  for (Button* button : {_backButton, _okButton, _musicButton}) button->SetInteractable(!blocked);
}

void UIViewerMenu::HideSymbolsPanel() {
  DebugManager::Log("Hide panel");
  SlideSymbolsPanel(kStripHiddenY);
}

void UIViewerMenu::ShowSymbolsPanel() {
  DebugManager::Log("Show panel");
  // Input comes back at once, before the half-second slide of the strip is over.
  UnblockInput();
  SlideSymbolsPanel(0);
}

void UIViewerMenu::SlideSymbolsPanel(float y) {
  // A slide in the other direction may still be running. It is stopped so that the two don't pull
  // at the same position, and the new one starts from where the strip is.
  _hideSymbolsPanelTween.Kill();
  _hideSymbolsPanelTween = TweenAnchoredY(_symbolsPanel->Transform(), y, kStripSlideTime);
}

void UIViewerMenu::PlayTopButtonsTween(const PlayViewerTweenSignal& signal) {
  // The back key gets its entry here and not in Initialize, so until a full tween is signalled the
  // screen has no action on it.
  if (signal.Full) {
    ListenToBackKey();
    _cameraManager->SetStartZoom();
  }
  // For a player who has coloured before, the argument is false, which ends the hint for the run
  // instead of showing it.
  if (!TutorialManager::Activate()) _firstColorHint->ToggleTutor(_firstColorHint->IsNewPlayer());
}

void UIViewerMenu::SetTopBarShown(bool shown) {
  if (!TutorialManager::Activate()) _topTweener->Play(shown, _coroutineManager);
  _promoBadge->SetPaused(!shown);
}

void UIViewerMenu::OnProgressImage(const ProgressImageSignal& signal) {
  _progressTween.Kill();
  // The gain is taken from the value on display after the old tween has stopped, so an interrupted
  // bar moves on without a jump. From 0.4 to 0.5 it is 0.1, which takes 0.1 / 0.25 = 0.4 seconds.
  // A gain of zero or less leaves the bar as it is, except in green mode, which sets the value
  // directly.
  const float gain = signal.Progress - _progressSlider->Value();
  if (_runtimeGameConfig->Settings()->GreenMode()) {
    _progressSlider->SetValue(signal.Progress);
  } else if (gain > 0) {
    _progressTween = TweenValue(*_progressSlider, signal.Progress, gain / kProgressSpeed).SetEase(Ease::Linear);
  }
}

void UIViewerMenu::OnChangeZoom(float zoomCoef) {
  _zoomButtonImage->SetIcon(zoomCoef > kOverviewZoom ? "zoom-in" : "zoom-out");
}

void UIViewerMenu::OnSetSymbol(const SetSymbolSignal& signal) {
  // Clearing the symbol or using the hint booster is not a choice of colour, so neither may arm
  // the first-colour hint or hide the palette toast.
  if (!signal.SymbolItem || signal.SymbolItem->ItemType == GameEnums::SymbolItems::Hint) return;
  if (!_runtimeGameConfig->AutoSelectPalette()) _signalBus->Fire(HidePaletteToastSignal{.MagicWandHint = false});
  _promoBadge->OnColorChosen();
  _firstColorHint->OnColorChosen();
}

void UIViewerMenu::OnActionLayerImage() {
  // Puts the idle count back to zero. Once the booster animation has played, this has no further
  // effect.
  _boosterAnimCurrTime = 0;
  _promoBadge->OnFill();
  _firstColorHint->OnFill();
}

Routine UIViewerMenu::CoAnimateBoosterWhenIdle() {
  // The count is a member so that a fill can reset it in mid-wait: after a fill at 2.5 seconds the
  // animation comes at 5.5 at the earliest.
  for (; _boosterAnimCurrTime < kBoosterAnimTime; _boosterAnimCurrTime += Time::Delta()) co_await NextFrame();
  RunState::IsShowBoosterAnimInThisSession = true;
  _symbolPanel->ShowAnim();
}

void UIViewerMenu::ListenToBackKey() {
  // The object serves as the key by which the entry is found again in OnGoToMainMenuSignal.
  _backButtonManager->AddAction([this] { SaveBeforeBack(); }, &_backObject);
}

void UIViewerMenu::OnBackButtonClick() {
  DebugManager::LogWarning("WhiteScreen OnBackButtonClick");
  DebugManager::LogWarning(_backButtonManager->HasAction(&_backObject) ? "WhiteScreen OnBackButtonClick HasAction"
                                                                       : "WhiteScreen OnBackButtonClick !HasAction");
  AudioManager::PlayOneShot(GameEnums::Sounds::Button);
  OnGoToMainMenuSignal();
}

void UIViewerMenu::OnGoToMainMenuSignal() {
  AdsManager::SetBannerActive(false);
  // With an entry present, the button takes the same path as the back key. Before the entry
  // exists, the save is started directly.
  if (_backButtonManager->HasAction(&_backObject)) return _backButtonManager->OnClick(&_backObject);
  SaveBeforeBack();
}

void UIViewerMenu::SaveBeforeBack() {
  // Under the white-out the screen is being left already, and a second interstitial must not follow the first.
  if (_whiteOutImage->IsEnabled()) return;
  const auto& catalogue = _runtimeGameConfig->Images();
  // With no catalogue, or one holding a single picture, the tutorial has no list to return to. The
  // null check has to come before the size.
  if (TutorialManager::Activate() && (!catalogue || catalogue->Images.size() == 1)) {
    return LeaveTutorialWithoutCatalogue();
  }

  DebugManager::LogWarning("WhiteScreen SaveBeforeBack");
  const auto leave = [this] {
    DebugManager::LogWarning("WhiteScreen EndViewerSignal");
    _signalBus->Fire<EndViewerSignal>();
  };
  // The screen is left only when the save calls back, and the guard covers the case that the menu
  // is gone by then.
  _signalBus->Fire(SaveDataSignal{.Callback = Guarded(this, leave), .Finish = true});
}

void UIViewerMenu::LeaveTutorialWithoutCatalogue() {
  if (InternetManager::CheckInternetConnection()) {
    _sceneLoader->LoadScene(GameEnums::Scenes::Initialize);
  } else {
    _nativePopupManager->ShowPopup(LocalizationKey::error_message_title, LocalizationKey::error_message_cantload,
                                   LocalizationKey::ok);
  }
  // The player may still be on this screen, for instance after the popup, so the back key needs
  // its action again.
  ListenToBackKey();
}

void UIViewerMenu::OnSaveData(const SaveDataSignal& signal) {
  DebugManager::LogWarning("WhiteScreen OnSaveData");
  // A save in the middle of colouring must not cover the screen.
  if (!signal.Finish) return;
  DebugManager::LogWarning("WhiteScreen _whiteOutImage.enabled");
  _whiteOutImage->SetEnabled(true);
  // The save would wait for the end of a replay that nobody sees.
  _signalBus->Fire<ColoringReplayStopSignal>();
}

void UIViewerMenu::LoadPreviousScene() {
  // Unsubscribing first keeps a second EndViewerSignal from loading the scene or showing an
  // interstitial again.
  _signalBus->Unsubscribe<EndViewerSignal>(this);
  const auto load = [this] { _sceneLoader->LoadScene(GameEnums::Scenes::ProjectList); };
  // The exchange stands first so that it runs in the tutorial too: SkipAds holds for one exit and
  // is cleared by it.
  if (std::exchange(RunState::SkipAds, false) || TutorialManager::Activate()) return load();
  // The result of the interstitial is ignored, and the list loads either way.
  AdsManager::ShowInterstitial(AdPlacements::kEndColoring, Guarded(this, [load](bool) { load(); }));
}

void UIViewerMenu::OnContinueColoringImage(const ContinueColoringImageSignal& signal) {
  if (signal.Continue) return;
  // The restart reuses the finishing save and its white-out but fires no EndViewerSignal, so it
  // goes straight to the viewer without an interstitial.
  const auto restart = [this] {
    RunState::ImageColoringMode = GameEnums::ImageColoringMode::Restart;
    RunState::StartGameState = "restart";
    _sceneLoader->LoadViewer(RunState::ImageItemKey, false, "WinScreen");
  };
  _signalBus->Fire(SaveDataSignal{.Callback = Guarded(this, restart), .Finish = true});
}

}  // namespace Kavento::Faceton
