#pragma once

#include "engine/scene/component.h"

namespace Kavento {
class SignalBus;
}

namespace Kavento::Faceton {

class AssetImage;
class GameConfig;
class RuntimeGameConfig;
struct SaveDataSignal;

/// From the last fill to the finish screen: it records the completion, then shows an unlocked track, the replay with
/// the salute, and the rate-us offer or an interstitial. A component of the picture's object.
class FinishSequence : public Component {
 public:
  explicit FinishSequence(AssetImage& picture) : _picture(picture) {}

  void Play() { StartRoutine(ShowFinishPage()); }

 private:
  void Awake() override;
  void OnSaveData(const SaveDataSignal& signal);
  Routine ShowFinishPage();
  /// False when the picture was completed already.
  bool RecordCompletion();
  bool HasEarnedTrack() const;
  void ClearScreen();
  void CompleteImage();
  Routine CoCelebrate();
  Routine ShowWinAnimation();
  Routine CheckAds();
  Routine CoShowWinMenu();

  /// Fires a signal that has a callback, and waits for that to be called.
  template <class Signal>
  Routine CoAsk();

  Injected<GameConfig> _gameConfig;
  Injected<RuntimeGameConfig> _runtimeGameConfig;
  Injected<SignalBus> _signalBus;

  AssetImage& _picture;
  RoutineHandle _celebration;
  /// The player is on the way out: the completion is still recorded, but nothing more is shown.
  bool _isLeaving = false;
};

}  // namespace Kavento::Faceton
