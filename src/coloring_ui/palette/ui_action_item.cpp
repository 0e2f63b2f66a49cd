/*
 * Gives palette items their frame, their reaction to selection and their entrance. A tap fires
 * SetSymbolSignal and changes nothing directly; the item resizes when it hears that signal, like
 * the other items do. Resizing runs in one coroutine and sliding in one tween, and a new request
 * replaces the one in progress. BuildFrame has to come before SetSymbol, which subscribes to the
 * button made there.
 */
#include "coloring_ui/palette/ui_action_item.h"

#include <cmath>

#include "coloring/polygons/layer_symbol_item.h"
#include "engine/core/clock.h"
#include "engine/core/signal_bus.h"
#include "engine/ui/ui_tweens.h"
#include "shell/config/game_config.h"
#include "shell/lifecycle/coroutine_manager.h"
#include "shell/signals/viewer_signals.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

constexpr float kSlideTime = 0.5f;
constexpr float kSlideStagger = 0.1f;
constexpr float kSelectedFontSize = 60;
constexpr float kFontSize = 42;
constexpr float kGap = 24;
constexpr float kItemHeight = 176;

}  // namespace

Node UIActionItem::BuildFrame() {
  _button = Theme::Pressable(Node(Owner()).Height(kItemHeight));
  _container = AddNode(_button, "Container");
  _triangle = AddIcon(_container, "Marker", "caret-up-fill", Theme::kInk.WithAlpha(0)).Size(38).Shift(0, 105);
  _rectTransform = AddNode(_container, "Body").Size(0);
  Node(Owner()).Width(0);
  // Gives the item its resting size from the start, so that no scaling is seen before the first
  // selection.
  SetSize(_gameConfig->UISymbolDisabledSize);
  return _rectTransform;
}

void UIActionItem::SetSymbol(LayerSymbolItem& symbol, int index) {
  _symbol = symbol;
  _index = index;
  symbol.AutoSelect = _autoSelect;
  _button->OnClick.Subscribe(this, &UIActionItem::SelectSymbol);
  // The lambda unpacks the signal and calls the virtual OnSetSymbol, so an override receives the
  // selection too.
  _signalBus->Subscribe<SetSymbolSignal>(
      this, [this](const SetSymbolSignal& signal) { OnSetSymbol(signal.SymbolItem, signal.AnimDelay); });
  _signalBus->Subscribe<PlayViewerTweenSignal>(this, &UIActionItem::PlayViewerTween);
}

// Runs the action at once; an override can hold it back or do more.
void UIActionItem::CanUseChecker(const Action<>& action) {
  if (action) action();
}

void UIActionItem::FireSelection(LayerSymbolItem* symbol) {
  _signalBus->Fire(SetSymbolSignal{.SymbolItem = symbol, .CanUseChecker = Guarded(this, &UIActionItem::CanUseChecker)});
}

void UIActionItem::OnSetSymbol(LayerSymbolItem* symbol, float animDelay) {
  // Choosing an entry that opts out of auto-selection leaves the current item enlarged. A null
  // symbol passes on and deselects.
  if (symbol && !symbol->AutoSelect) return;
  const bool isSelected = symbol && symbol == _symbol;
  if (std::exchange(_isActive, isSelected) == isSelected) return;
  if (isSelected) {
    // The delay applies to growing only; the item that loses the selection shrinks immediately.
    OnScaleSymbolItem(_gameConfig->UISymbolEnabledSize, true, kScaleSpeed, animDelay);
  } else {
    OnScaleSymbolItem(_gameConfig->UISymbolDisabledSize, false, kScaleSpeed);
  }
}

RoutineHandle UIActionItem::OnScaleSymbolItem(Vec2 size, bool fakeScale, float speed, float animDelay) {
  // Two routines running at once would pull the size towards different targets.
  _scalingCoroutine.Stop();
  return _scalingCoroutine = _coroutineManager->StartRoutine(CoScale(size, fakeScale, speed, animDelay));
}

Routine UIActionItem::CoScale(Vec2 size, bool fakeScale, float speed, float animDelay) {
  if (animDelay > 0) co_await Seconds(animDelay);
  // The marker's fade follows the scaling speed: 10 gives 0.1 seconds.
  TweenFade(*_triangle, fakeScale ? 1 : 0, 1 / speed);

  const float fontSize = fakeScale ? kSelectedFontSize : kFontSize;
  float shownFontSize = _number ? _number->FontSize() : 0;
  // Each frame covers a share of the remaining distance, about a sixth at 60 frames per second and
  // speed 10. The approach never quite arrives, so the loop ends within one unit and the exact
  // values are set after it. Starting from the current size lets an interrupted change go on
  // without a jump.
  while (glm::distance(_rectTransform->SizeDelta(), size) > 1) {
    const float step = Time::Delta() * speed;
    SetSize(Lerp(_rectTransform->SizeDelta(), size, step));
    shownFontSize = Lerp(shownFontSize, fontSize, step);
    if (_number) _number->SetFontSize(std::trunc(shownFontSize));
    co_await NextFrame();
  }
  SetSize(size);
  if (_number) _number->SetFontSize(fontSize);
}

// The gap to the neighbours is part of the item, so that the row closes without a jump when it shrinks to nothing.
void UIActionItem::SetSize(Vec2 size) {
  const float resting = _gameConfig->UISymbolDisabledSize.x;
  // At the resting width the gap is the full 24, at half of it 12, and at zero nothing is left.
  // The extra room for a selected item grows only between the resting and the enabled width.
  const float gap = kGap * InverseLerp(0, resting, size.x);
  const float room = _selectedRoom * InverseLerp(resting, _gameConfig->UISymbolEnabledSize.x, size.x);
  _rectTransform->SetSizeDelta(size);
  // The body has its own size; this outer width is what pushes the neighbours, while the height
  // stays fixed.
  Transform().SetSizeDelta({size.x + gap + room, kItemHeight});
}

void UIActionItem::PlayViewerTween(const PlayViewerTweenSignal& signal) {
  // The order of the tests matters: a Full signal returns before the exchange and does not use up
  // the one entrance.
  if (signal.Full || !std::exchange(_firstStart, false)) return;
  _container->SetAnchoredPosition(kStartPosition);
  // Items enter one after another: with three unfinished colours before it, an item waits 0.3
  // seconds.
  SlideTo({0, 0}).SetDelay(static_cast<float>(ColorsShownBefore()) * kSlideStagger);
}

// Colours finished on an earlier visit take no turn, or the strip would stand empty while they did.
int UIActionItem::ColorsShownBefore() const {
  const auto isBefore = [this](const UIActionItem* item) {
    return item->_symbol && item->_symbol->HasItems() && item->_index < _index;
  };
  return static_cast<int>(std::ranges::count_if(Owner().Parent()->GetComponentsInChildren<UIActionItem>(), isBefore));
}

Tween UIActionItem::SlideTo(Vec2 position) {
  // A swatch that completes while still sliding in must be able to turn round without two tweens
  // moving it.
  _slide.Kill();
  return _slide = TweenAnchoredPosition(*_container, position, kSlideTime).SetEase(Ease::Linear);
}

}  // namespace Kavento::Faceton
