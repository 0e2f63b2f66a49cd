/*
 * Keeps the scene tree and spreads activity through it. Attaching, detaching and reordering all
 * edit the list that Siblings() picks: the parent's children, or the World's roots. SetActive and
 * SetParent go through RefreshActive, which stores the new state across the subtree before it
 * wakes the components or stops them. Destroy only queues the object with the World, while
 * DestroyImmediate calls for the teardown at once.
 */
#include "engine/scene/game_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/string_utils.h"
#include "engine/scene/world.h"

namespace Kavento {

GameObject::GameObject(std::string name) : _name(std::move(name)), _transform(new RectTransform) {
  // The transform has no hooks, so it is never woken.
  _transform->_owner = this;
  _components.emplace_back(_transform);
}

// Components go in reverse order of adding, so the transform, which was added first, goes last.
// The children follow after that.
GameObject::~GameObject() {
  while (!_components.empty()) _components.pop_back();
  for (const GameObject* child : _children) delete child;
}

GameObject& GameObject::Create(std::string name, GameObject* parent) {
  auto* const object = new GameObject(std::move(name));
  if (parent) {
    object->_layer = parent->_layer;
    // A new object is switched on itself, so its state in the hierarchy equals its parent's.
    // Copying it is enough, since there is no component yet that a hook would have to reach.
    object->_activeInHierarchy = parent->_activeInHierarchy;
  }
  object->Attach(parent);
  return *object;
}

std::string GameObject::Path() const { return _parent ? _parent->Path() + '/' + _name : _name; }

void GameObject::SetLayer(int layer) {
  if (std::exchange(_layer, layer) != layer) World::Current().RequestRedraw();
}

void GameObject::SetActive(bool active) {
  if (std::exchange(_activeSelf, active) == active) return;
  RefreshActive();
  NotifyParent();
}

void GameObject::Wake() {
  if (!_activeInHierarchy) return;
  // The list is fixed before any hook runs, so a component that an Awake adds is not woken by this
  // pass.
  const std::vector<Component*> components = World::ComponentsOf(Subtree(false));
  for (Component* component : components) {
    // Tested for each component, because an earlier Awake may have switched off its object. One
    // that is skipped stays asleep for a later Wake.
    if (component->_awake || component->_dying || !component->Owner()._activeInHierarchy) continue;
    component->_awake = true;
    component->Call(&Component::Awake);
  }
  // A second pass, so that the Awake calls above are over before this loop enables anything.
  // Components that were awake already are refreshed too, which RefreshActive relies on.
  for (Component* component : components) component->RefreshRunning();
}

void GameObject::KeepAcrossScenes() {
  if (_parent) return _parent->KeepAcrossScenes();
  _keptAcrossScenes = true;
}

void GameObject::Destroy() { World::Current()._doomedObjects.emplace_back(this); }

void GameObject::DestroyImmediate() { World::Current().TearDown({this}); }

GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* parent = this;
  GameObject* found = nullptr;
  for (const std::string_view name : SplitViews(path, '/')) {
    // The first sibling of that name wins, and there is no going back: if two children are called
    // A and only the second holds B, "A/B" gives null.
    const auto child = std::ranges::find(parent->_children, name, &GameObject::_name);
    if (child == parent->_children.end()) return nullptr;
    parent = found = *child;
  }
  return found;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
  if (parent == _parent || _dying) return;
  // IsChildOf is true for the object itself, so this also refuses an object as its own parent.
  if (parent && parent->IsChildOf(*this)) throw std::logic_error(Path() + " cannot become its own descendant");

  // Read before Detach, since the world position depends on the old parent.
  const Vec2 position = _transform->Position();
  Detach();
  Attach(parent);
  // RefreshSize returns early when the size comes out the same, so the matrices that were built on
  // the old parent are marked stale here in any case.
  _transform->Moved();
  _transform->RefreshSize();
  if (keepWorldPosition) _transform->SetPosition(position);
  RefreshActive();
  for (GameObject* object : Subtree(false)) object->Notify(&Component::OnParentChanged);
}

int GameObject::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void GameObject::SetSiblingIndex(int index) {
  if (_dying) return;
  auto& siblings = Siblings();
  // SetAsLastSibling relies on this clamp: among four siblings it passes 4, which becomes 3, the
  // end of the list once this object is erased from it.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (siblings[index] == this) return;
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + index, this);
  NotifyParent();
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

std::vector<GameObject*> GameObject::Subtree(bool includeInactive) {
  std::vector<GameObject*> objects;
  AppendSubtree(objects, includeInactive);
  return objects;
}

Component& GameObject::Adopt(Component* component) {
  component->_owner = this;
  _components.emplace_back(component);
  World::Current()._sleepers.emplace_back(component);
  return *component;
}

void GameObject::AppendSubtree(std::vector<GameObject*>& objects, bool includeInactive) {
  objects.push_back(this);
  for (GameObject* child : _children) {
    // The test is on the child, so the object that the walk starts from is included even when
    // switched off. RefreshActive needs that to reach an object that has just been deactivated.
    if (includeInactive || child->_activeSelf) child->AppendSubtree(objects, includeInactive);
  }
}

std::vector<GameObject*>& GameObject::Siblings() const {
  return _parent ? _parent->_children : World::Current()._roots;
}

void GameObject::Attach(GameObject* parent) {
  // Set first, because Siblings() and NotifyParent() read it. Detach clears it last for the same
  // reason.
  _parent = parent;
  Siblings().push_back(this);
  NotifyParent();
}

void GameObject::Detach() {
  std::erase(Siblings(), this);
  NotifyParent();
  _parent = nullptr;
}

void GameObject::RefreshActive() {
  const bool active = _activeSelf && !_dying && (!_parent || _parent->_activeInHierarchy);
  // Switching an object below an inactive parent ends here, with only _activeSelf changed.
  if (active == _activeInHierarchy) return;

  // The whole subtree changes before any hook looks at it.
  const std::vector<GameObject*> objects = Subtree(false);
  for (GameObject* object : objects) object->_activeInHierarchy = active && !object->_dying;
  if (active) return Wake();
  for (Component* component : World::ComponentsOf(objects)) {
    // Asked again for each component, since a hook earlier in this loop may have switched the
    // object back on.
    if (!component->Owner()._activeInHierarchy) component->StopAllRoutines();
    component->RefreshRunning();
  }
}

void GameObject::Notify(void (Component::*hook)()) {
  // Goes by index and reads the size anew each round, because a hook may add a component and so
  // move the vector's storage.
  for (std::size_t index = 0; index < _components.size(); ++index) {
    if (_components[index]->_running) _components[index]->Call(hook);
  }
}

void GameObject::NotifyParent() {
  if (!_parent || _parent->_activeInHierarchy) World::Current().RequestRedraw();
  if (_parent) _parent->Notify(&Component::OnChildrenChanged);
}

}  // namespace Kavento
