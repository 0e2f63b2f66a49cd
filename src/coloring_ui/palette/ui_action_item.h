#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Kavento {
class Button;
class Graphic;
class SignalBus;
class Text;
template <class T>
class Widget;
}  // namespace Kavento

namespace Kavento::Faceton {

class CoroutineManager;
class GameConfig;
class LayerSymbolItem;
class RuntimeGameConfig;
class TutorialManager;
struct PlayViewerTweenSignal;
struct SetSymbolSignal;

/// An item of the palette strip, a colour or a booster. A tap selects its entry for the whole scene; every item hears
/// every selection, and is larger while its own entry is the selected one.
class UIActionItem : public Component {
 public:
  /// Binds the item to its entry, once. `index` is its place in the palette.
  virtual void SetSymbol(LayerSymbolItem& symbol, int index);
  /// The tap.
  virtual void SelectSymbol() { FireSelection(_symbol); }

  bool IsActive() const { return _isActive; }
  LayerSymbolItem* SymbolItem() const { return _symbol; }

 protected:
  static constexpr float kScaleSpeed = 10;
  /// Where the container slides in from.
  static constexpr Vec2 kStartPosition{0, -220};

  /// Makes the item's object a button with a container, a marker, and the rectangle that grows, which it returns.
  Widget<RectTransform> BuildFrame();

  /// Travels with the selection: whoever applies the entry hands in the action that does it.
  virtual void CanUseChecker(const Action<>& action);
  /// `symbol` is null when nothing is selected.
  virtual void OnSetSymbol(LayerSymbolItem* symbol, float animDelay);

  void FireSelection(LayerSymbolItem* symbol);
  /// Eases the item to a size, in place of any earlier change. `fakeScale` gives it the selected marker and number.
  RoutineHandle OnScaleSymbolItem(Vec2 size, bool fakeScale, float speed, float animDelay = 0);
  void SetSize(Vec2 size);
  Tween SlideTo(Vec2 position);

  Injected<CoroutineManager> _coroutineManager;
  Injected<GameConfig> _gameConfig;
  Injected<RuntimeGameConfig> _runtimeGameConfig;
  Injected<SignalBus> _signalBus;
  Injected<TutorialManager> _tutorialManager;

  Handle<Button> _button;
  Handle<RectTransform> _container;
  Handle<RectTransform> _rectTransform;
  Handle<Graphic> _triangle;
  /// Optional.
  Handle<Text> _number;
  /// How much more of the row the item takes while it is selected, beyond its own growth.
  float _selectedRoom = 0;
  bool _autoSelect = true;

  Handle<LayerSymbolItem> _symbol;
  int _index = 0;
  bool _firstStart = true;
  bool _isActive = false;

 private:
  void PlayViewerTween(const PlayViewerTweenSignal& signal);
  int ColorsShownBefore() const;
  Routine CoScale(Vec2 size, bool fakeScale, float speed, float animDelay);

  RoutineHandle _scalingCoroutine;
  Tween _slide;
};

}  // namespace Kavento::Faceton
