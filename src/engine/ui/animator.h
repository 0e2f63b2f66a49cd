#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Kavento {

/// Plays one of a few named animations at a time. A state that is entered while the animator is not running, or that
/// was cut short by that, plays from its start when it runs again.
class Animator : public Component {
 public:
  /// Puts what it animates in its first pose and starts a tween, usually a sequence.
  using Clip = std::function<Tween()>;

  /// A state that the trigger of this name enters.
  void AddState(std::string trigger, Clip clip);
  /// A state that is entered when the integer parameter takes this value.
  void AddState(std::string_view parameter, int value, Clip clip);

  /// An unknown trigger does nothing.
  void SetTrigger(const std::string& trigger);
  /// A value without a state stops the animation.
  void SetInteger(std::string_view parameter, int value);
  bool IsPlaying() const { return _playing.IsActive(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Enter(std::string state);

  std::map<std::string, Clip> _clips;
  std::string _state;
  bool _waitsToPlay = false;
  Tween _playing;
};

}  // namespace Kavento
