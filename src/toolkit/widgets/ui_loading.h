#pragma once

#include "engine/ui/widget.h"
#include "toolkit/theme/theme.h"

namespace Kavento::Faceton {

struct SpinnerOptions {
  /// Spins whenever its object is active.
  bool AutoPlayOnEnable = false;
  /// Play and Stop also show and hide the object.
  bool HideIfDisable = false;
};

/// A spinner: turns its object clockwise, a sixth of a turn at a time.
class UILoading : public Component {
 public:
  explicit UILoading(SpinnerOptions options = {}) : _options(options) {}

  /// On an inactive object the spin starts once it is shown.
  void Play(bool force);
  void Stop(bool reset);
  bool IsPlaying() const { return _playing; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  Routine Spin();

  SpinnerOptions _options;
  bool _playing = false;
  RoutineHandle _playCoroutine;
};

/// Six dots in a circle of 96, in the middle of the parent. One that hides when stopped starts hidden.
Widget<UILoading> AddSpinner(Node parent, std::string name, SpinnerOptions options = {.AutoPlayOnEnable = true},
                             Color color = Theme::kAccent);

}  // namespace Kavento::Faceton
