#pragma once

#include <algorithm>
#include <vector>

namespace Kavento::Faceton {

/// What a view shows in one state: a sprite, a colour, a text.
template <class T, class C>
struct ChangeResourcesViewElement {
  const C& ReturnCompontent() const { return StateComponent; }
  bool operator==(T state) const { return State == state; }

  T State{};
  C StateComponent{};
};

/// What a view shows in each of its states.
template <class T, class C>
struct ChangeResourcesViewElements {
  /// That of the state, else that of `noneEnumValue`, else null.
  const C* ReturnResource(T state, T noneEnumValue) const {
    const C* const own = Find(state);
    return own ? own : Find(noneEnumValue);
  }

  bool HasState(T state) const { return Find(state) != nullptr; }
  bool DisableComponent(T state) const { return ShouldDisable && !HasState(state); }

  std::vector<ChangeResourcesViewElement<T, C>> Components;
  /// The view is switched off in a state that has nothing to show.
  bool ShouldDisable = false;

 private:
  const C* Find(T state) const {
    const auto element = std::find(Components.begin(), Components.end(), state);
    return element != Components.end() ? &element->ReturnCompontent() : nullptr;
  }
};

}  // namespace Kavento::Faceton
