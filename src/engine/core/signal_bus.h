#pragma once

#include <unordered_map>

#include "engine/core/event.h"

namespace Kavento {

/// Carries signals, plain records told apart by their type, with the guarantees of an Event. The process has one,
/// reached as Injected<SignalBus>. Signals need no declaration, and one that nobody hears is no error.
class SignalBus {
 public:
  /// `handler` is a member function of `owner` or a lambda, taking the signal or nothing.
  template <class Signal, class Owner, class Function>
  void Subscribe(Owner* owner, Function handler) {
    Channel<Signal>().Subscribe(owner, std::move(handler));
  }

  template <class Signal, class Member>
  void Unsubscribe(const Object* owner, Member member) {
    Channel<Signal>().Unsubscribe(owner, member);
  }

  template <class Signal>
  void Unsubscribe(const Object* owner) {
    Channel<Signal>().Unsubscribe(owner);
  }

  /// For a sender that would otherwise wait for an answer from nobody.
  template <class Signal>
  bool IsHeard() {
    return Channel<Signal>().HasSubscribers();
  }

  template <class Signal>
  void Fire(const Signal& signal = {}) {
    Channel<Signal>().Raise(signal);
  }

 private:
  using Factory = EventBase* (*)();

  template <class Signal>
  Event<Signal>& Channel() {
    return static_cast<Event<Signal>&>(Channel(kTypeId<Signal>, []() -> EventBase* { return new Event<Signal>; }));
  }
  EventBase& Channel(TypeId signal, Factory create);

  std::unordered_map<TypeId, std::unique_ptr<EventBase>> _channels;
};

}  // namespace Kavento
