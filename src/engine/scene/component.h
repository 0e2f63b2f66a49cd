#pragma once

#include "engine/core/injected.h"
#include "engine/core/routine.h"

namespace Kavento {

class GameObject;
class RectTransform;

/// A piece of behaviour on a GameObject, which owns it. Everyone else holds a Handle.
///
/// Awake runs once, when the object is first woken while active (see GameObject::Wake). From then on the component
/// runs while it is enabled and its object is active in the hierarchy, between OnEnable and OnDisable. Start precedes
/// its first Update. What a hook throws is logged.
class Component : public Object {
 public:
  /// Not yet set in the constructor.
  GameObject& Owner() const { return *_owner; }
  RectTransform& Transform() const;

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return _running; }

  /// Runs the routine's first step before returning. It stops when the object is deactivated (not when the component
  /// is disabled), and does not start on an inactive object.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines() { _routines.StopAll(); }

  /// Removes this component alone, at the end of the frame.
  void Destroy();

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  /// Only after Awake. Everything destroyed together with the component can still be reached.
  virtual void OnDestroy() {}

  /// These reach awake components on active objects.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  /// These reach running components: the rectangle's size changed; a child came, went, moved among its siblings or
  /// was switched on or off; the object or one of its ancestors got another parent.
  virtual void OnRectChanged() {}
  virtual void OnChildrenChanged() {}
  virtual void OnParentChanged() {}

 private:
  friend class GameObject;
  friend class RectTransform;
  friend class World;

  // Reaching these shows that there is no override, which takes the component off the frame loop's list.
  virtual void Update() { _updates = false; }
  virtual void LateUpdate() { _lateUpdates = false; }

  void Call(void (Component::*hook)());
  void RefreshRunning();

  GameObject* _owner = nullptr;
  RoutineHost _routines;
  bool _enabled = true;
  bool _awake = false;
  bool _running = false;
  bool _started = false;
  bool _dying = false;
  bool _updates = true;
  bool _lateUpdates = true;
};

}  // namespace Kavento
