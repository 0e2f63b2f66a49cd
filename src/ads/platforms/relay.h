#pragma once

#include "engine/core/event.h"
#include "engine/core/workers.h"

namespace Kavento::Faceton {

/// While `owner` lives, `from` raises `to`.
template <class... Args>
void Relay(const Object& owner, Event<Args...>& from, Event<Args...>& to) {
  from.Subscribe(&owner, [&to](const Args&... args) { to.Raise(args...); });
}

/// Raises an event of `owner` in the next frame, so that no listener runs inside an SDK's callback.
template <class... Args>
void RaiseLater(const Object& owner, Event<Args...>& event, const std::type_identity_t<Args>&... args) {
  MainThread::Post(Guarded(&owner, [&event, args...] { event.Raise(args...); }));
}

}  // namespace Kavento::Faceton
