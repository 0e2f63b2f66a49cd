/*
 * Maps an on/off switch onto the two pages of a snap view. Taps and SetIsEnable merely ask for a
 * page; the page change event then updates the state, the look and the caller. That way a drag and
 * a tap end in the same handler.
 */
#include "toolkit/widgets/ui_toggler.h"

#include "shell/feedback/audio_manager.h"
#include "toolkit/tweens/iui_tweener.h"

namespace Kavento::Faceton {
namespace {

constexpr int kOnPage = 0;
constexpr int kOffPage = 1;

int PageOf(bool enable) { return enable ? kOnPage : kOffPage; }

}  // namespace

void UIToggler::SetIsEnable(bool enable) {
  if (enable != _enable) _scrollSnap->ChangePage(PageOf(enable));
}

void UIToggler::Initialize(bool state, Component* coroutineManager, Action<bool> callback) {
  if (_itemId.empty() || !_scrollSnap || !_button) return;
  _scrollSnap->SetStartingPage(PageOf(state));
  _enable = state;
  _callback = std::move(callback);
  if (coroutineManager) {
    _coroutineManager = coroutineManager;
    coroutineManager->StartRoutine(InitializeCoroutine());
  } else if (state) {
    _tweener->OnTween(1);
  }
  _button->OnClick.Subscribe(this, &UIToggler::OnClick);
  // Subscribed last, so a page change raised during the setup does not reach the callback.
  _scrollSnap->OnPageChanged.Subscribe(this, &UIToggler::OnSelectionPageChangedEvent);
}

void UIToggler::Disable() { _button->Owner().Parent()->SetActive(false); }

void UIToggler::ChangeIfNeed(int needPage) {
  if (needPage != _scrollSnap->CurrentPage()) Flip();
}

Routine UIToggler::InitializeCoroutine() {
  co_await NextFrame();
  // Read after the wait, so a switch turned off within that frame does not play.
  if (_enable) _tweener->Play(true, _coroutineManager);
}

void UIToggler::OnSelectionPageChangedEvent(int page) {
  _enable = page == kOnPage;
  if (_coroutineManager) {
    _tweener->Play(_enable, _coroutineManager);
  } else {
    _tweener->OnTween(_enable ? 1 : 0);
  }
  if (_callback) _callback(_enable);
}

void UIToggler::OnClick() {
  AudioManager::PlayOneShot(GameEnums::Sounds::Button);
  Flip();
}

// Goes by the view's page, not by the stored state: page 0 leads to 1, any other page to 0.
void UIToggler::Flip() { _scrollSnap->ChangePage(PageOf(_scrollSnap->CurrentPage() != kOnPage)); }

}  // namespace Kavento::Faceton
