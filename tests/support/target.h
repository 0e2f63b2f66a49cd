#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"

namespace Kavento {

/// Says which objects of the interface a test means:
///   "Close"    "Settings/Close"    Target::WithText("Claim").In("Row")    Target::Of<UIImageItem>().Nth(2)
class Target {
 public:
  /// By name. Names before a slash are those of ancestors, near or far, from the top down.
  Target(std::string path);
  Target(const char* path) : Target(std::string(path)) {}
  Target(GameObject& object);
  Target(const Component& component) : Target(component.Owner()) {}
  template <class T>
  Target(const Handle<T>& handle) : Target(*handle) {}

  /// A label that reads exactly so, or that has these words in it.
  static Target WithText(std::string text);
  static Target Containing(std::string words);

  /// An object with a component of that type, for which `accept` holds if it is given.
  template <class T>
  static Target Of(std::function<bool(T&)> accept = {}) {
    return Target(std::string(TypeName<T>()), [accept](const GameObject& object) {
      T* const component = object.GetComponent<T>();
      return component && (!accept || accept(*component));
    });
  }

  /// Only on or below an object that `ancestor` matches.
  Target In(const Target& ancestor) const;
  /// Only that one of the visible matches, counted from 0 in the order of the tree.
  Target Nth(int index) const;

  const std::string& Description() const { return _description; }
  std::optional<int> Index() const { return _index; }
  /// The matches below all canvases, seen or not.
  std::vector<GameObject*> Matches(bool includeInactive = false) const;

 private:
  using Test = std::function<bool(const GameObject&)>;

  Target(std::string description, Test test) : _description(std::move(description)), _test(std::move(test)) {}

  std::string _description;
  Test _test;
  std::optional<int> _index;
};

}  // namespace Kavento
