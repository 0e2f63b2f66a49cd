/*
 * Wakes, starts, updates and destroys components, and passes application events to them. Waiting
 * work is swapped out of its queue before it is run, so a hook may queue more without disturbing
 * the loop, and the outer loop picks that up. Components enter the update lists through
 * RunStartHooks. Destruction has two stages: end hooks and expiry come first, then the graveyard,
 * which DestroyDoomed empties at the end of each pass.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <iterator>

#include "engine/core/log.h"

namespace Kavento {
namespace {

World* currentWorld = nullptr;

}  // namespace

World::World() { currentWorld = this; }

World::~World() {
  DestroyAll();
  currentWorld = nullptr;
}

World& World::Current() {
  if (!currentWorld) ThrowAbsent("World");
  return *currentWorld;
}

int World::ObjectCount() const {
  std::size_t count = 0;
  for (GameObject* root : _roots) count += root->Subtree().size();
  return static_cast<int>(count);
}

void World::WakeSleepers() {
  while (!_sleepers.empty()) {
    for (Component* component : std::exchange(_sleepers, {})) {
      if (component && !component->_awake) component->Owner().Wake();
    }
  }
}

void World::RunStartHooks() {
  // Waking before each round means that what a Start hook creates is awake before its own start.
  for (WakeSleepers(); !_unstarted.empty(); WakeSleepers()) {
    for (Component* component : std::exchange(_unstarted, {})) {
      // The order of the tests matters: a component that is not running is dropped unmarked, so it
      // can still start if queued again, while a duplicate finds _started set and is passed over.
      if (!component || !component->_running || std::exchange(component->_started, true)) continue;
      _updating.emplace_back(component);
      _lateUpdating.emplace_back(component);
      component->Call(&Component::Start);
    }
  }
}

void World::Update() {
  std::erase_if(_updating, [](const Component* component) { return !component || !component->_updates; });
  for (Component* component : _updating) {
    // One that is not running keeps its place in the list, and is updated again once it runs.
    if (component && component->_running) component->Call(&Component::Update);
  }
}

void World::LateUpdate() {
  std::erase_if(_lateUpdating, [](const Component* component) { return !component || !component->_lateUpdates; });
  for (Component* component : _lateUpdating) {
    if (component && component->_running) component->Call(&Component::LateUpdate);
  }
}

void World::DestroyDoomed() {
  while (!_doomedObjects.empty() || !_doomedComponents.empty() || !_graveyard.empty()) {
    for (Component* component : std::exchange(_doomedComponents, {})) {
      if (component) TearDown(*component);
    }
    std::vector<GameObject*> objects;
    for (GameObject* object : std::exchange(_doomedObjects, {})) {
      if (object) objects.push_back(object);
    }
    TearDown(objects);
    Routines::StopOrphans();
    std::exchange(_graveyard, {});
  }
}

void World::SendPause(bool paused) {
  Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::SendFocus(bool focused) {
  Broadcast([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void World::SendQuit() { Broadcast(&Component::OnApplicationQuit); }

void World::DestroySceneObjects() {
  const auto belongsToScene = [](const GameObject* root) { return !root->_keptAcrossScenes; };
  // Destroy hooks may create objects of their own.
  do {
    std::ranges::copy_if(_roots, std::back_inserter(_doomedObjects), belongsToScene);
    DestroyDoomed();
  } while (std::ranges::any_of(_roots, belongsToScene));
}

void World::DestroyAll() {
  do {
    _doomedObjects.assign(_roots.begin(), _roots.end());
    DestroyDoomed();
  } while (!_roots.empty());
}

std::vector<Component*> World::ComponentsOf(const std::vector<GameObject*>& objects) {
  std::vector<Component*> components;
  for (const GameObject* object : objects) {
    for (const auto& component : object->_components) {
      if (component.get() != object->_transform) components.push_back(component.get());
    }
  }
  return components;
}

void World::RunEndHooks(const std::vector<Component*>& components) {
  // All are marked and stopped before the first OnDestroy runs. A hook that tears down a sibling
  // then meets _dying, and the sibling's own hook does not run twice.
  for (Component* component : components) {
    component->_dying = true;
    component->StopAllRoutines();
    component->RefreshRunning();
  }
  for (Component* component : components) {
    if (component->_awake) component->Call(&Component::OnDestroy);
  }
}

void World::Broadcast(const Action<Component&>& hook) {
  for (Component* component : FindAll<Component>()) {
    if (component->_awake && !component->_dying) Log::Catching([&] { hook(*component); });
  }
}

void World::TearDown(const std::vector<GameObject*>& roots) {
  std::vector<GameObject*> dying;
  for (GameObject* root : roots) {
    for (GameObject* object : root->Subtree()) {
      object->_activeInHierarchy = false;
      if (!std::exchange(object->_dying, true)) dying.push_back(object);
    }
  }
  std::vector<Component*> components = ComponentsOf(dying);
  std::erase_if(components, [](const Component* component) { return component->_dying; });
  RunEndHooks(components);

  for (GameObject* root : dying) {
    // Suppose P and its child C are both listed, P first. P's turn expires C as well, and the
    // graveyard takes P with its subtree. C is then no longer alive and is skipped; otherwise it
    // would be owned, and freed, twice.
    if (!root->GetLife().IsAlive()) continue;
    for (GameObject* object : root->Subtree()) {
      object->Expire();
      for (const auto& component : object->_components) component->Expire();
    }
    root->Detach();
    _graveyard.emplace_back(root);
  }
}

void World::TearDown(Component& component) {
  if (component._dying || &component == &component.Transform()) return;
  RunEndHooks({&component});
  component.Expire();
  auto& siblings = component.Owner()._components;
  // Looked up after the hooks, which may have changed the siblings. The pointer moves to the
  // graveyard before its slot is erased, as erasing alone would free the component at once.
  const auto slot = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  _graveyard.push_back(std::move(*slot));
  siblings.erase(slot);
}

}  // namespace Kavento
