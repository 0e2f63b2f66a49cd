#include "engine/core/event.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/log.h"

namespace Kavento {

struct EventBase::Subscription {
  Subscription(Life owner, std::optional<MemberKey> member, Handler handler)
      : owner(std::move(owner)), member(member), handler(std::move(handler)) {
    All().insert(this);
  }
  ~Subscription() { All().erase(this); }

  // Never destroyed, as events with static storage outlive any other static.
  static std::unordered_set<const Subscription*>& All() {
    static auto* const all = new std::unordered_set<const Subscription*>;
    return *all;
  }

  bool IsLive() const { return owner.IsAlive(); }
  void End() { owner = {}; }

  Life owner;
  std::optional<MemberKey> member;
  Handler handler;
};

EventBase::~EventBase() { Clear(); }

void EventBase::Unsubscribe(const Object* owner) { Remove(*owner, std::nullopt); }

void EventBase::Clear() {
  for (const auto& subscription : std::exchange(_subscriptions, {})) subscription->End();
}

bool EventBase::HasSubscribers() const { return std::ranges::any_of(_subscriptions, &Subscription::IsLive); }

int EventBase::LiveSubscriptionCount() { return std::ranges::count_if(Subscription::All(), &Subscription::IsLive); }

void EventBase::Add(const Object& owner, std::optional<MemberKey> member, Handler handler) {
  DropEnded();
  const auto isSame = [&](const auto& other) { return other->member == member && other->owner == owner.GetLife(); };
  if (member && std::ranges::any_of(_subscriptions, isSame)) return;
  _subscriptions.push_back(std::make_shared<Subscription>(owner.GetLife(), member, std::move(handler)));
}

void EventBase::Deliver(const void* arguments) {
  DropEnded();
  // A copy, since handlers may change or destroy this event.
  for (const auto& subscription : std::vector(_subscriptions)) {
    if (subscription->IsLive()) Log::Catching([&] { subscription->handler(arguments); });
  }
}

void EventBase::Remove(const Object& owner, std::optional<MemberKey> member) {
  for (const auto& subscription : _subscriptions) {
    if (subscription->owner == owner.GetLife() && (!member || subscription->member == member)) subscription->End();
  }
}

void EventBase::DropEnded() {
  if (std::ranges::all_of(_subscriptions, &Subscription::IsLive)) return;
  // What the ended handlers captured is released only once the list is whole again.
  const auto before = _subscriptions;
  std::erase_if(_subscriptions, [](const auto& subscription) { return !subscription->IsLive(); });
}

}  // namespace Kavento
