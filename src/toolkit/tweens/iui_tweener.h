#pragma once

#include "engine/scene/component.h"

namespace Kavento::Faceton {

/// A component that moves one property of one element between the value it had and a finish value. Screens hold their
/// tweens by this type; the concrete ones are in ui_tweeners.h.
class IUITweener : public Component {
 public:
  /// Takes the target's present value as the start; without `force`, only while start and finish are the same.
  virtual void InitializeValues(bool force) = 0;

  /// Runs from the target's present value to the finish, or back to the start, in place of any earlier run and its
  /// callback. Without a host the tween hosts the run; if it is inactive, it calls back at once and moves nothing.
  virtual void Play(bool forward, Component* coroutineManager = nullptr, Action<> callback = {}) = 0;
  /// Ends the run without its callback.
  virtual void Stop(bool reset) = 0;
  /// Shows the start value.
  virtual void Reset() = 0;
  /// Shows the value at a time from 0 to 1.
  virtual void OnTween(float time) = 0;

  /// Stays true when the host cut the run off, until the next Play or Stop.
  virtual bool Active() const = 0;

  virtual float PlayTime() const = 0;
  virtual void SetPlayTime(float seconds) = 0;
  virtual float Delay() const = 0;
  virtual void SetDelay(float seconds) = 0;
};

}  // namespace Kavento::Faceton
