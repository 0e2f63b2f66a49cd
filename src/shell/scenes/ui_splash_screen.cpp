/*
 * Holds a cover over scene changes, with one of three screens active at a time. Show raises it and
 * clears _canHide, OnSceneLoaded sets that flag again, and in between an unforced Hide does
 * nothing. ShowViewer adds a fade that must end before its callback runs; _opening holds that
 * wait, so that Show or a turn back can cancel it. Animations and waits run on the global
 * coroutine host, not on the cover.
 */
#include "shell/scenes/ui_splash_screen.h"

#include "ads/ads_manager.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/scene/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "shell/lifecycle/app_lifecycle_manager.h"
#include "shell/lifecycle/coroutine_manager.h"
#include "shell/scenes/scene_loader.h"
#include "state/files/textures_manager.h"
#include "toolkit/tweens/iui_tweener.h"

namespace Kavento::Faceton {
namespace {

constexpr float kAutoHideDelay = 1;

}  // namespace

void UISplashScreen::Screen::SetActive(bool active) const { Root->SetActive(active); }

void UISplashScreen::Screen::PlayAnimation(Component& host) const {
  for (IUITweener* tweener : Tweeners) {
    tweener->Reset();
    tweener->Play(true, &host);
  }
}

void UISplashScreen::Screen::StopAnimation(bool reset) const {
  for (IUITweener* tweener : Tweeners) tweener->Stop(reset);
}

void UISplashScreen::Initialize() {
  // The current screen doubles as the mark that setup is done; a second run would subscribe every
  // handler twice.
  if (_currentSplashScreen) return;
  SelectScreen(_initializeSplashScreen);
  _viewerSplashScreen.BackButton->OnClick.Subscribe(this, &UISplashScreen::OnBackClick);
  _appLifecycleManager->OnSceneLoadedSignal.Subscribe(this, &UISplashScreen::OnSceneLoaded);
  Runtime::Current().On(FramePhase::Input).Subscribe(this, &UISplashScreen::ReadBackKey);
}

bool UISplashScreen::IsVisible() const { return Owner().ActiveSelf(); }

void UISplashScreen::Show(const CoverOptions& options) {
  if (IsVisible() && !options.Force) return;
  _opening.Stop();
  _canHide = false;
  _autoHide = options.AutoHide;
  if (options.SetDefaultViewer) SelectScreen(_defaultSplashScreen);
  Owner().SetActive(true);
  AdsManager::SetBannerActive(false);
  if (_currentSplashScreen->Logo) _currentSplashScreen->Logo->SetActive(options.IsShowLogo);
  _currentSplashScreen->PlayAnimation(*_globalCoroutineManager);
}

void UISplashScreen::ShowViewer(const RawImage* image, Action<> callback) {
  if (IsVisible()) return;
  if (image && image->GetTexture()) _texturesManager->RemoveImageTexture(image->GetTexture()->Name);
  _viewerSplashScreen.BackButton->SetInteractable(true);
  _viewerSplashScreen.LoadingPositionTweener->Reset();
  SelectScreen(_viewerSplashScreen);
  // Without this option Show would replace the viewer screen just selected with the default one.
  Show({.SetDefaultViewer = false});
  _viewerSplashScreen.LoadingPositionTweener->Play(true);
  // Brings back the backdrop that an earlier Hide may have faded out.
  _viewerSplashScreen.LoadingBackgroundTweener->Reset();
  // Has to come after Show, which stops _opening and would cancel the wait at once.
  _opening = _globalCoroutineManager->StartRoutine(CoAfterViewerTweens(std::move(callback)));
}

void UISplashScreen::Hide(bool force) {
  if (!force && !_canHide) return;
  _viewerSplashScreen.StopAnimation(false);
  _initializeSplashScreen.StopAnimation(false);
  _defaultSplashScreen.StopAnimation(false);
  Owner().SetActive(false);
}

void UISplashScreen::HideAfter(float delay) {
  if (IsVisible()) _globalCoroutineManager->StartRoutine(CoHideAfter(delay));
}

void UISplashScreen::Hide(Action<> callback, bool force) {
  if (!callback) callback = [] {};
  if (!IsVisible()) return callback();
  if (_currentSplashScreen == &_viewerSplashScreen) {
    _viewerSplashScreen.LoadingPositionTweener->Play(false);
    _viewerSplashScreen.LoadingBackgroundTweener->Play(true);
  }
  // The callback runs even if the unforced Hide is refused because the next scene has not loaded
  // yet.
  _globalCoroutineManager->StartRoutine(CoAfterViewerTweens([this, force, callback] {
    Hide(force);
    callback();
  }));
}

// Ahead of the screens under the cover, which must not act on the same press.
void UISplashScreen::ReadBackKey() {
  if (_opening && _input->TakeBackPress()) OnBackClick();
}

void UISplashScreen::SelectScreen(const Screen& screen) {
  _currentSplashScreen = &screen;
  for (const Screen* each :
       std::array<const Screen*, 3>{&_initializeSplashScreen, &_defaultSplashScreen, &_viewerSplashScreen}) {
    // Screens are told apart by address, so the argument has to be one of the three members, not a
    // copy.
    each->SetActive(each == &screen);
  }
}

void UISplashScreen::OnSceneLoaded() {
  _canHide = true;
  if (_autoHide) HideAfter(kAutoHideDelay);
}

void UISplashScreen::OnBackClick() {
  // Stopped first, so the callback that would open the picture cannot run after the player has
  // turned back. The button stays off until the next ShowViewer.
  _opening.Stop();
  _viewerSplashScreen.BackButton->SetInteractable(false);
  _sceneLoader->LoadScene(GameEnums::Scenes::ProjectList);
}

Routine UISplashScreen::CoAfterViewerTweens(Action<> callback) {
  co_await WaitUntil([&screen = _viewerSplashScreen] {
    return !screen.LoadingPositionTweener->Active() && !screen.LoadingBackgroundTweener->Active();
  });
  callback();
}

Routine UISplashScreen::CoHideAfter(float delay) {
  co_await Seconds(delay);
  // Unforced, so a cover raised anew during the delay stays up while its scene is still loading.
  Hide(false);
}

}  // namespace Kavento::Faceton
