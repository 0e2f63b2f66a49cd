/*
 * Registers scene builders by name and swaps the running scene. Load merely notes a name;
 * SwitchIfRequested later unloads the old scene, builds the new container, wakes its objects and
 * starts the container, in that order. Tick does nothing until a scene has been loaded.
 */
#include "engine/scene/scene_manager.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/container.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace Kavento {

SceneManager::SceneManager(Container& processContainer) : _processContainer(processContainer) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, Builder build) { _builders[std::move(name)] = std::move(build); }

void SceneManager::Load(std::string_view name) {
  if (!_builders.contains(name)) throw std::invalid_argument(fmt::format("There is no scene named \"{}\"", name));
  _requested = name;
}

void SceneManager::Tick() {
  if (_container) _container->Tick();
}

void SceneManager::SwitchIfRequested() {
  if (!_requested) return;
  // Taking the request out first lets a Load made by a hook below stand for the next switch.
  const std::string name = *std::exchange(_requested, std::nullopt);
  Unload();

  _activeName = name;
  _container = std::make_unique<Container>(&_processContainer);
  Log::Catching([&] { _builders.at(name)(*_container); });
  _container->CreateAtOnce();
  World::Current().WakeSleepers();
  _container->Start();
  OnSceneLoaded.Raise();
}

void SceneManager::Unload() {
  if (!_container) return;
  World::Current().DestroySceneObjects();
  OnSceneUnloaded.Raise();
  _container.reset();
}

}  // namespace Kavento
