#pragma once

#include "engine/core/object.h"

namespace Kavento {

/// What the live containers bind to the type, created now if need be; null when there is nothing.
void* ResolveBinding(TypeId type);

/// A collaborator, looked up at each use in the scene's container and then in the process's. It holds nothing, so it
/// is never stale. T may be only declared. Following an absent one throws, as with a Handle. Main thread only.
template <class T>
class Injected {
 public:
  T* Get() const { return static_cast<T*>(ResolveBinding(kTypeId<T>)); }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* const target = Get();
    if (!target) ThrowAbsent(TypeName<T>());
    return target;
  }
};

/// For code with no field to declare: Inject<SignalBus>().Fire(...).
template <class T>
T& Inject() {
  return *Injected<T>();
}

}  // namespace Kavento
