/*
 * Keeps the strip's colours and picks the next one when automatic selection or the tutorial is on.
 * Each colour's IsComplete flag steers the search, so the flags must be current before it runs.
 * After a finished colour the choice is put off by one frame, and a selection signal for another
 * colour in that time cancels it.
 */
#include "coloring/fills/symbol_picker.h"

#include "coloring/polygons/layer_image_item.h"
#include "coloring/tutorial/tutorial_manager.h"
#include "engine/core/signal_bus.h"
#include "shell/signals/viewer_signals.h"
#include "state/runtime_game_config.h"

namespace Kavento::Faceton {

void SymbolPicker::Offer(SymbolList symbols) {
  _symbols = std::move(symbols);
  _curCompletedSymbol = nullptr;
  // Must come before the selection, since it sets the flags by which GetNextSymbol skips finished
  // colours.
  ReportProgress();
  if (SelectsByItself()) {
    ActivateNextSymbol(nullptr, 0);
  } else {
    // An empty signal: it names no colour, so the choice is left to the player.
    _signalBus->Fire<SetSymbolSignal>();
  }
}

void SymbolPicker::ReportProgress() {
  for (LayerSymbolItem* symbol : _symbols) {
    const float progress = symbol->Progress();
    symbol->IsComplete = progress >= 1;
    _signalBus->Fire(ProgressSymbolSignal{.SymbolItem = symbol, .Progress = progress, .Generate = true});
  }
}

void SymbolPicker::MoveOnFrom(LayerSymbolItem& symbol) {
  if (SelectsByItself()) StartRoutine(WaitAndActivateNextSymbol(symbol));
}

void SymbolPicker::Awake() {
  _signalBus->Subscribe<FindLayerImageBySymbolSignal>(this, &SymbolPicker::OnFindLayerImageBySymbol);
  _signalBus->Subscribe<GetNextSymbolSignal>(this, [this](const GetNextSymbolSignal& signal) {
    // The answer is null when every colour is finished, or when none has been offered.
    if (signal.Callback) signal.Callback(GetNextSymbol(nullptr));
  });
  _signalBus->Subscribe<SetSymbolSignal>(this, [this](const SetSymbolSignal& signal) {
    // Any other choice, an empty one included, drops the pending move. A signal for the finished
    // colour itself leaves it standing.
    if (signal.SymbolItem != _curCompletedSymbol) _curCompletedSymbol = nullptr;
  });
}

bool SymbolPicker::SelectsByItself() const {
  return Inject<RuntimeGameConfig>().AutoSelectPalette() || TutorialManager::Activate();
}

LayerSymbolItem* SymbolPicker::GetNextSymbol(const LayerSymbolItem* symbol) const {
  // A symbol that is null or not in the list is not found, so start equals the list's size and the
  // remainder brings the search to index 0. With four colours and the symbol at index 2, the order
  // is 2, 3, 0, 1. An empty list skips the loop, so there is no division by zero.
  const size_t start = std::ranges::find(_symbols, symbol) - _symbols.begin();
  for (size_t step = 0; step < _symbols.size(); ++step) {
    LayerSymbolItem* const candidate = _symbols[(start + step) % _symbols.size()];
    if (!candidate->IsComplete) return candidate;
  }
  return nullptr;
}

void SymbolPicker::ActivateNextSymbol(const LayerSymbolItem* symbol, float animDelay) {
  LayerSymbolItem* const next = GetNextSymbol(symbol);
  if (!next) return;
  _signalBus->Fire(SetSymbolSignal{.SymbolItem = next,
                                   .CanUseChecker = [](const Action<>& use) { use(); },
                                   .AutoSelect = true,
                                   .AnimDelay = animDelay});
}

Routine SymbolPicker::WaitAndActivateNextSymbol(LayerSymbolItem& symbol) {
  _curCompletedSymbol = &symbol;
  co_await NextFrame();
  // Fails if the player has chosen meanwhile, or if another colour was finished in the same frame;
  // then only the later one moves on. The delay lets the strip's celebration end first.
  if (_curCompletedSymbol == &symbol) ActivateNextSymbol(&symbol, kColorCompletionTime);
}

void SymbolPicker::OnFindLayerImageBySymbol(const FindLayerImageBySymbolSignal& signal) {
  if (!signal.SymbolItem) return;
  const std::vector<LayerImageItem*>& items = signal.SymbolItem->GetImageItems();
  const auto found = std::ranges::find_if(items, &LayerImageItem::CanBeFilled);
  // Takes the first fillable polygon in the colour's own order, not the nearest, and stays silent
  // when there is none.
  if (found != items.end()) _signalBus->Fire(StartSearchLayerImageBySymbolSignal{signal.SymbolItem, *found});
}

}  // namespace Kavento::Faceton
