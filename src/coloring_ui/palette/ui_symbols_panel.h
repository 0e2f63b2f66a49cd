#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "state/game_enums.h"

namespace Kavento {
class GameObject;
class ScrollRect;
class SignalBus;
}  // namespace Kavento

namespace Kavento::Faceton {

class CoroutineManager;
class IUITweener;
class LayerSymbolItem;
class ScrollRectEnsureVisible;
class UIActionItem;
class UIMagicCountItem;
class UIMagicItem;
class UISymbolPage;
struct SetSymbolSignal;

/// The strip along the bottom of the colouring screen: the boosters, then one item for each colour. It owns the colour
/// items, and keeps the selected one in view. The scene's container answers with it.
class UISymbolsPanel : public Component {
 public:
  /// In canvas units, without the ad space below it.
  static constexpr float kHeight = 240;

  static UISymbolsPanel& Build(GameObject& parent);

  /// Replaces the colour items before it returns.
  void SetSymbols(const std::vector<LayerSymbolItem*>& symbols);
  /// How many of the strip's colours are unfinished: 0 means empty.
  int IsEmpty() const;

  /// Draws the eye to a booster that has uses to spare; the hint and the wand take turns.
  void ShowAnim();
  /// Null in the tutorial.
  UIMagicCountItem* GetMagicCountItem(GameEnums::SymbolItems kind) const;

 private:
  void Awake() override;

  void OnSetSymbol(const SetSymbolSignal& signal);
  UIActionItem* FindItem(const LayerSymbolItem* symbol) const;
  RectTransform* LandingPivot(const UIActionItem& item, bool isAutomatic) const;

  Injected<CoroutineManager> _coroutineManager;
  Injected<SignalBus> _signalBus;

  Handle<ScrollRect> _scrollRect;
  /// The scroll view's content.
  Handle<UISymbolPage> _page;
  /// Forwards, the strip leaves the screen.
  Handle<IUITweener> _positionTweener;
  Handle<ScrollRectEnsureVisible> _scrollRectEnsureVisible;
  /// A selected item between the first and the last of these needs no scrolling.
  std::vector<Handle<RectTransform>> _previewPivots;
  Handle<RectTransform> _firstPivot;
  Handle<RectTransform> _lastPivot;

  std::vector<Handle<UIMagicItem>> _magicItems;
};

}  // namespace Kavento::Faceton
