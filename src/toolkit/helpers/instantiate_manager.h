#pragma once

#include <memory>

#include "engine/core/service.h"
#include "engine/scene/game_object.h"

namespace Kavento::Faceton {

/// Marks a component whose start hook is to run together with that of the object that holds it.
class IAutoInjectable {
 public:
  virtual ~IAutoInjectable() = default;
};

/// Gives what is made at run time the start hook that a container would have run. Injected fields need nothing.
namespace InstantiateManager {

template <class T>
T& Inject(T& injectable) {
  if constexpr (std::derived_from<T, Component>) {
    for (IAutoInjectable* const part : injectable.Owner().template GetComponentsInChildren<IAutoInjectable>()) {
      if (auto* const initializable = dynamic_cast<IInitializable*>(part)) initializable->Initialize();
    }
  }
  if constexpr (std::derived_from<T, IInitializable>) injectable.Initialize();
  return injectable;
}

/// Takes what Instantiate() takes: a layout function, and its parent or whatever else places the copy.
template <class Layout, class... Args>
auto& InstantiateAndInject(Layout&& layout, Args&&... args) {
  return Inject(Instantiate(std::forward<Layout>(layout), std::forward<Args>(args)...));
}

template <class T, class... Args>
std::shared_ptr<T> NewAndInject(Args&&... args) {
  auto created = std::make_shared<T>(std::forward<Args>(args)...);
  Inject(*created);
  return created;
}

}  // namespace InstantiateManager

}  // namespace Kavento::Faceton
