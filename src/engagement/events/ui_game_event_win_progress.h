#pragma once

#include "engagement/events/ui_game_event_stage_bar.h"

namespace Kavento {
class Sequence;
class SignalBus;
}  // namespace Kavento

namespace Kavento::Faceton {

class UIBlackoutImage;

/// The event's strip on the finish screen. It plays the step that a picture made, and the gift of a level reached.
class UIGameEventWinProgress : public UIGameEventStageBar {
 public:
  /// With `isImageCompleted` it shows the state before the picture just finished, for LevelUp to go on from.
  void Init(bool isImageCompleted);
  /// Calls back at once when no level was reached, and otherwise when the reward's dialog closes.
  void LevelUp(Action<> closeCallback);

 private:
  friend UIGameEventWinProgress& BuildGameEventWinProgress(Node parent);

  void AppendGift(const Sequence& sequence, int index);
  void LiftBox(UIGameEventBox& box);
  void ShowAwards();
  void OnGetRewardClosed();
  void ShowAllCompleted();
  void EmptyStage();
  void ShowNextStage();

  Injected<SignalBus> _signalBus;
  Injected<UIBlackoutImage> _blur;
  Handle<Image> _progressLights;
  int _prevStage = 0;
  bool _isLastLevelInStageCompleted = false;
  Action<> _closedCallback;
};

/// As wide as its parent and kHeight high. It brings its own congratulations and their icons.
UIGameEventWinProgress& BuildGameEventWinProgress(Node parent);

}  // namespace Kavento::Faceton
