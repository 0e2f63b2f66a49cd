#pragma once

#include <array>
#include <bit>
#include <optional>
#include <tuple>

#include "engine/core/object.h"
#include "engine/core/types.h"

namespace Kavento {

/// The part of an Event that does not depend on its arguments.
class EventBase {
 public:
  EventBase() = default;
  EventBase(const EventBase&) = delete;
  EventBase& operator=(const EventBase&) = delete;
  virtual ~EventBase();

  /// Ends every subscription of `owner`.
  void Unsubscribe(const Object* owner);

  template <class Member>
  void Unsubscribe(const Object* owner, Member member) {
    Remove(*owner, std::bit_cast<MemberKey>(member));
  }

  void Clear();
  bool HasSubscribers() const;

  /// The subscriptions of all events whose owners are still there.
  static int LiveSubscriptionCount();

 protected:
  using MemberKey = std::array<std::uintptr_t, 2>;
  using Handler = Action<const void*>;

  void Add(const Object& owner, std::optional<MemberKey> member, Handler handler);
  void Deliver(const void* arguments);

 private:
  struct Subscription;

  void Remove(const Object& owner, std::optional<MemberKey> member);
  void DropEnded();

  std::vector<std::shared_ptr<Subscription>> _subscriptions;
};

/// Calls its subscribers at once and in order. A handler may subscribe (heard from the next raise on), unsubscribe,
/// raise again or destroy the event; what it throws is logged. A subscription ends with its owner.
template <class... Args>
class Event : public EventBase {
 public:
  /// `handler` is a member function of `owner` or a lambda, taking all of the arguments or none.
  /// The same member of the same owner is subscribed once.
  template <class Owner, class Function>
  void Subscribe(Owner* owner, Function handler) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      Add(*owner, std::bit_cast<MemberKey>(handler), Adapt(std::bind_front(handler, owner)));
    } else {
      Add(*owner, std::nullopt, Adapt(std::move(handler)));
    }
  }

  void Raise(const Args&... args) {
    const Arguments arguments(args...);
    Deliver(&arguments);
  }

 private:
  using Arguments = std::tuple<const Args&...>;

  template <class Function>
  static Handler Adapt(Function function) {
    return [function = std::move(function)]([[maybe_unused]] const void* arguments) mutable {
      if constexpr (std::is_invocable_v<Function&, const Args&...>) {
        std::apply(function, *static_cast<const Arguments*>(arguments));
      } else {
        function();
      }
    };
  }
};

}  // namespace Kavento
