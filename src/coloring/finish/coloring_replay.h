#pragma once

#include "engine/scene/component.h"

namespace Kavento {
class SignalBus;
}

namespace Kavento::Faceton {

class AssetImage;

/// Blanks the picture and fills it again in the player's order, in about three seconds at most. A component of the
/// picture's object.
class ColoringReplay : public Component {
 public:
  explicit ColoringReplay(AssetImage& picture) : _picture(picture) {}

  /// Starts over if it runs. It fires the salute on the way during the win animation, and ColoringReplayFinishSignal.
  void ColoringReplayPlay();
  /// Shows the picture as it was, and fires nothing.
  void ColoringReplayStop();
  bool IsActive() const { return _replay.IsRunning(); }

 private:
  void Awake() override;
  Routine ColoringReplayPlayCoroutine();
  Routine CoFillInOrder();
  void ResetImagesAfterColoringReplay();

  Injected<SignalBus> _signalBus;

  AssetImage& _picture;
  RoutineHandle _replay;
};

}  // namespace Kavento::Faceton
