#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace Kavento {
class SignalBus;
}

namespace Kavento::Faceton {

class AssetImage;
class GameConfig;
class LayerImageItem;
class LayerSymbolItem;
class TutorialManager;
class VibroManager;
class ViewerCameraManager;
class ViewerGestures;
struct OnWindowSignal;
struct PendingTap;
struct SetSymbolSignal;

/// Follows the selected palette entry, and applies it to the polygons that the player taps. What a fill then does is
/// up to the picture. The colouring scene has one.
class ViewerManager : public Service, public IInitializable, public ITickable {
 public:
  void Initialize() override;
  void Tick() override;

  /// The colour or booster that a tap applies; null when there is none.
  LayerSymbolItem* CurrentSymbol() const { return _currentSymbol; }

  /// One use of a colour on `item`, of the wand on the colour of `item`, or of the all-in fill, which needs no `item`.
  /// `clickPosition` is in world units.
  void ClickAction(LayerSymbolItem* symbolItem, LayerImageItem* item, Vec2 clickPosition);

  /// Whether a window of the colouring screen is open over the picture, which then takes no taps.
  bool IsWindowOpen() const { return _openWindows > 0; }

  /// The picture's saved progress, in whole percent.
  int GetProgress() const;
  /// The progress that the picture reported last, to the nearest percent.
  int GetGlobalProgress() const;

 private:
  void OnSetSymbol(const SetSymbolSignal& signal);
  void OfferLongTapHint(const LayerSymbolItem* selected);
  void OnSharingZoomin();
  void OnSharingZoomout();
  void OnWindow(const OnWindowSignal& signal);

  bool Accepts(const PendingTap& tap) const;
  void CheckColliders(const PendingTap& tap);
  float TouchSizeValue(const PendingTap& tap) const;
  bool ClickChecked(const LayerImageItem& item);
  void CountLongTapFill();
  void AnswerWrongTap(const PendingTap& tap, const std::vector<LayerImageItem*>& candidates);
  /// At most a few times a second; false when it is too soon.
  bool TryVibrate();

  void FillColor(LayerSymbolItem& symbol, Vec2 clickPosition);
  void FillAll(AssetImage& picture);

  Injected<GameConfig> _gameConfig;
  Injected<ViewerCameraManager> _pinchZoom;
  Injected<ViewerGestures> _gestures;
  Injected<TutorialManager> _tutorialManager;
  Injected<VibroManager> _vibroManager;
  Injected<SignalBus> _signalBus;

  Handle<LayerSymbolItem> _currentSymbol;
  /// Runs the action that it is given when the current entry may be used.
  Action<Action<>> _canUseChecker;
  /// The selection to bring back when the finish screen's preview closes.
  Handle<LayerSymbolItem> _saveCurrentSymbol;
  bool _canShownLongTapHint = true;
  double _lastPlayedVibroTime = 0;
  float _globalProgressValue = 0;
  int _openWindows = 0;
};

}  // namespace Kavento::Faceton
