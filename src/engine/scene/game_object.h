#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/rect_transform.h"

namespace Kavento {

/// A node of the scene tree. Its parent owns it (the World, for a root), and it owns its components.
///
/// A new component sleeps until its object is woken, so a layout function can set every reference first. Waking
/// happens when a scene has been built, in Instantiate(), when the object becomes active, and otherwise by itself
/// before the frame is laid out.
class GameObject final : public Object {
 public:
  ~GameObject() override;

  /// A new active object, last among its siblings; a root of the scene when there is no parent.
  static GameObject& Create(std::string name, GameObject* parent = nullptr);
  GameObject& CreateChild(std::string name) { return Create(std::move(name), this); }

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// The names from the root down, joined by slashes.
  std::string Path() const;

  /// Cameras draw chosen layers. A new object takes its parent's.
  int Layer() const { return _layer; }
  void SetLayer(int layer);

  RectTransform& Transform() const { return *_transform; }

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  /// Runs Awake on the sleeping components of the active objects from here down, parents first, and then OnEnable.
  void Wake();

  /// Lets this object's root survive scene loads.
  void KeepAcrossScenes();

  /// Ends the object and all below it at the end of the frame.
  void Destroy();
  /// Runs the hooks and nulls the handles now; the memory stays until the end of the frame.
  void DestroyImmediate();

  GameObject* Parent() const { return _parent; }
  /// Copy the list before changing the tree while walking it.
  const std::vector<GameObject*>& Children() const { return _children; }
  int ChildCount() const { return static_cast<int>(_children.size()); }
  GameObject& Child(int index) const { return *_children.at(index); }
  /// Follows child names separated by slashes.
  GameObject* Find(std::string_view path) const;
  /// True for the object itself too.
  bool IsChildOf(const GameObject& ancestor) const;

  /// Makes the object the last child of `parent`, or a root. The local values stay, unless asked to keep its place.
  void SetParent(GameObject* parent, bool keepWorldPosition = false);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    return static_cast<T&>(Adopt(new T(std::forward<Args>(args)...)));
  }

  /// In the order of their adding, the transform first.
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  /// T may be any base of the component, an interface too.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : _components) {
      if (T* const match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> matches;
    AppendComponents(matches);
    return matches;
  }

  /// These three begin with the object itself.
  template <class T>
  T* GetComponentInParent() const {
    T* const match = GetComponent<T>();
    return match || !_parent ? match : _parent->GetComponentInParent<T>();
  }

  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) {
    for (const GameObject* object : Subtree(includeInactive)) {
      if (T* const match = object->GetComponent<T>()) return match;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
    std::vector<T*> matches;
    for (const GameObject* object : Subtree(includeInactive)) object->AppendComponents(matches);
    return matches;
  }

  /// This object and its descendants, parents first; without `includeInactive`, none that is switched off below it.
  std::vector<GameObject*> Subtree(bool includeInactive = true);

  /// Runs the enable or disable hooks of this object's running components without changing their state.
  void ReplayEnableHooks(bool enable) { Notify(enable ? &Component::OnEnable : &Component::OnDisable); }

 private:
  friend class RectTransform;
  friend class World;

  explicit GameObject(std::string name);

  template <class T>
  void AppendComponents(std::vector<T*>& matches) const {
    for (const auto& component : _components) {
      if (T* const match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    }
  }

  Component& Adopt(Component* component);
  void AppendSubtree(std::vector<GameObject*>& objects, bool includeInactive);
  std::vector<GameObject*>& Siblings() const;
  void Attach(GameObject* parent);
  void Detach();
  void RefreshActive();
  void Notify(void (Component::*hook)());
  void NotifyParent();

  std::string _name;
  GameObject* _parent = nullptr;
  std::vector<GameObject*> _children;
  std::vector<std::unique_ptr<Component>> _components;
  RectTransform* _transform = nullptr;
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  bool _keptAcrossScenes = false;
  bool _dying = false;
};

/// Makes a copy of a template at run time: calls the layout function and wakes what it returns, an object or one of
/// its components.  UIImageItem& tile = Instantiate(BuildTile, grid);
template <class Layout, class... Args>
auto& Instantiate(Layout&& layout, Args&&... args) {
  auto& built = std::invoke(layout, std::forward<Args>(args)...);
  built.Transform().Owner().Wake();
  return built;
}

/// A woken component on a root object of its own that survives scene loads.
template <class T>
T& CreatePersistent() {
  GameObject& object = GameObject::Create(std::string(TypeName<T>()));
  object.KeepAcrossScenes();
  T& component = object.AddComponent<T>();
  object.Wake();
  return component;
}

}  // namespace Kavento
