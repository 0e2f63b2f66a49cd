#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/type_id.h"

namespace Kavento {

/// Tells whether an Object is still there. Default-constructed, it belongs to nothing and is not alive.
class Life {
 public:
  Life() = default;

  bool IsAlive() const { return _alive && *_alive; }
  bool operator==(const Life&) const = default;

 private:
  friend class Object;
  explicit Life(std::shared_ptr<bool> alive) : _alive(std::move(alive)) {}

  std::shared_ptr<bool> _alive;
};

/// Anything that handles can point at and that can own subscriptions, tweens and callbacks: they end with it.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  /// The owner to name from static code. It never ends.
  static const Object* Process();

  const Life& GetLife() const { return _life; }

 protected:
  /// Ends the object for everyone who refers to it, ahead of its destructor.
  void Expire();

 private:
  Life _life;
};

[[noreturn]] void ThrowAbsent(std::string_view typeName);

/// A reference that does not own and reads as null once its target has ended. T may be only declared.
/// Following a null handle throws, which ends the current hook or routine with a logged exception.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Handle(U* target) : _target(target), _life(target ? target->GetLife() : Life()) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Handle(U& target) : Handle(&target) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Handle(const Handle<U>& other) : _target(other.Get()), _life(other.GetLife()) {}

  T* Get() const { return _life.IsAlive() ? _target : nullptr; }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!_life.IsAlive()) ThrowAbsent(TypeName<T>());
    return _target;
  }

  const Life& GetLife() const { return _life; }

 private:
  T* _target = nullptr;
  Life _life;
};

/// Wraps a lambda or a member function so that calling it does nothing once `owner` has ended:
///   popup.Show(Guarded(this, &Menu::OnPopupClosed));
template <class Owner, class Function>
auto Guarded(Owner* owner, Function function) {
  return [owner, life = owner->GetLife(), function = std::move(function)]<class... Args>(Args&&... args) mutable {
    if (!life.IsAlive()) return;
    if constexpr (std::is_member_function_pointer_v<Function>) {
      (owner->*function)(std::forward<Args>(args)...);
    } else {
      (void)owner;
      function(std::forward<Args>(args)...);
    }
  };
}

}  // namespace Kavento
