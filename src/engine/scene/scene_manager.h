#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/event.h"

namespace Kavento {

class Container;

/// Loads scenes by name, one at a time. The runtime owns it; reach it as Injected<SceneManager>.
class SceneManager {
 public:
  /// Runs the scene's installers on its container and builds its objects, which are woken afterwards.
  using Builder = Action<Container&>;

  explicit SceneManager(Container& processContainer);
  ~SceneManager();

  void Register(std::string name, Builder build);

  /// Switches at the end of the frame; the last request wins. Throws for a name that is not registered.
  void Load(std::string_view name);
  bool IsLoading() const { return _requested.has_value(); }
  /// Empty before the first load.
  const std::string& ActiveName() const { return _activeName; }

  /// After the new scene has woken and its container has started, before its components' Start.
  Event<> OnSceneLoaded;
  /// After the old scene's objects are gone, while its services can still hear it.
  Event<> OnSceneUnloaded;

  /// For the frame loop.
  void Tick();
  void SwitchIfRequested();
  void Unload();

 private:
  Container& _processContainer;
  std::unique_ptr<Container> _container;
  std::map<std::string, Builder, std::less<>> _builders;
  std::optional<std::string> _requested;
  std::string _activeName;
};

}  // namespace Kavento
