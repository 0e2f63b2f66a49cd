#pragma once

#include "coloring/polygons/layer_symbol_item.h"
#include "engine/scene/component.h"

namespace Kavento {
class SignalBus;
}

namespace Kavento::Faceton {

struct FindLayerImageBySymbolSignal;

/// The seconds that the strip celebrates a finished colour, which whatever comes next waits for.
inline constexpr float kColorCompletionTime = 1.65f;

/// Chooses for the player: the first colour, the one after a finished colour, and the polygon that a hint shows.
/// A component of the picture's object.
class SymbolPicker : public Component {
 public:
  /// Takes the colours of the strip, tells the strip how far each is, and selects the first unfinished one.
  void Offer(SymbolList symbols);
  /// Tells the strip how far each colour is, without animation.
  void ReportProgress();
  /// Selects the colour after a finished one in the next frame, unless the player chooses first.
  void MoveOnFrom(LayerSymbolItem& symbol);

 private:
  void Awake() override;

  bool SelectsByItself() const;
  /// The first unfinished colour after `symbol`, going round; the first of all when there is no `symbol`.
  LayerSymbolItem* GetNextSymbol(const LayerSymbolItem* symbol) const;
  void ActivateNextSymbol(const LayerSymbolItem* symbol, float animDelay);
  Routine WaitAndActivateNextSymbol(LayerSymbolItem& symbol);
  void OnFindLayerImageBySymbol(const FindLayerImageBySymbolSignal& signal);

  Injected<SignalBus> _signalBus;

  SymbolList _symbols;
  /// The finished colour, while the choice after it is pending.
  const LayerSymbolItem* _curCompletedSymbol = nullptr;
};

}  // namespace Kavento::Faceton
