/*
 * Listens to the prompt queue and the ad stage, and gives each prompt, ad card and banner a canvas
 * of its own that outlives scenes. A set handle means that its layer is open. `CloseLayer` clears
 * the handle at once while the old canvas still fades out, so the next one can open in the
 * meantime. Prompts sort above ad cards, and the back key follows the same order.
 */
#include "app/overlays/system_overlays.h"

#include "app/overlays/ad_cards.h"
#include "app/overlays/prompt_layout.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/scene/runtime.h"
#include "engine/ui/ui_tweens.h"
#include "platform/desktop/overlay/ad_stage.h"
#include "platform/desktop/overlay/prompt_queue.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

/// Over the screens, but dimmed with them, so that it never covers a dialog.
constexpr int kBannerOrder = 99;
constexpr int kCardOrder = 5001;
constexpr int kPromptOrder = 5002;

/// A canvas that outlasts scenes and fades in.
Node OpenLayer(std::string name, int sortingOrder) {
  const Node layer = NewCanvas(std::move(name), sortingOrder).Faded(0);
  layer.Owner().KeepAcrossScenes();
  TweenFade(layer.Ensure<CanvasGroup>(), 1, Theme::kFadeTime).SetEase(Theme::kEase).SetUnscaled();
  return layer;
}

/// The layer is deaf from now on, so a double tap cannot answer what comes next.
void CloseLayer(Handle<GameObject>& layer) {
  // Closing what is not open does nothing, so callers need not check.
  if (!layer) return;
  CanvasGroup& group = *layer->GetComponent<CanvasGroup>();
  group.Interactable = false;
  // The fade-in may still be running on this group and would pull against the fade-out.
  Tweens::Kill(&group);
  TweenFade(group, 0, Theme::kLeaveTime).SetEase(Theme::kLeaveEase).SetUnscaled().OnComplete([&group] {
    group.Owner().Destroy();
  });
  layer = nullptr;
}

}  // namespace

void SystemOverlays::Initialize() {
  _tipsShown = Random::Range(0, kTipCount);
  _prompts->OnChanged.Subscribe(this, &SystemOverlays::ShowPrompt);
  _stage->OnChanged.Subscribe(this, &SystemOverlays::ShowAds);
  Runtime::Current().On(FramePhase::Input).Subscribe(this, &SystemOverlays::ReadBackKey);
  // The queue may have filled before the subscription above, and that change went unheard.
  ShowPrompt();
}

void SystemOverlays::ShowPrompt() {
  CloseLayer(_prompt);
  if (!_prompts->Current()) return;
  _prompt = OpenLayer("SystemPrompt", kPromptOrder);
  // A toast lets taps through to the game beneath it; every other prompt keeps them.
  _prompt->GetComponent<CanvasGroup>()->BlocksRaycasts = !IsToast();
  BuildPrompt(_prompt, *_prompts);
}

bool SystemOverlays::IsToast() const {
  return _prompts->Current() && _prompts->Current()->Look == Prompt::Style::Toast;
}

void SystemOverlays::ShowAds() {
  if (!_stage->IsPlaying()) {
    CloseLayer(_card);
  } else if (!_card) {
    // Only a missing layer is opened, so further changes during the same ad neither rebuild the
    // card nor use up another tip.
    _card = OpenLayer("AdCard", kCardOrder);
    BuildAdCard(_card, NextTip(_tipsShown), _stage->IsRewarded());
  }

  if (!_stage->IsBannerVisible()) {
    CloseLayer(_banner);
  } else if (!_banner) {
    _banner = OpenLayer("AdBanner", kBannerOrder);
    BuildAdStrip(_banner, NextTip(_tipsShown));
  }
}

void SystemOverlays::ReadBackKey() {
  const bool isPromptInFront = _prompt && !IsToast();
  // `TakeBackPress` is asked last, so a press is taken only when something here can use it. With a
  // toast over an ad card, the press goes to the card.
  if (!(isPromptInFront || _card) || !_input->TakeBackPress()) return;
  isPromptInFront ? _prompts->Dismiss() : _stage->Close();
}

}  // namespace Kavento::Faceton
