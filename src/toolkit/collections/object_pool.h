#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/game_object.h"

namespace Kavento::Faceton {

/// Reuses the objects of one kind of component. The scene owns them; idle ones are inactive.
template <class T>
class AObjectPool {
 public:
  virtual ~AObjectPool() = default;

  /// Fills the pool, once. Until then every item that is handed out is a new one.
  virtual void Initialize() {
    if (_inited) return;
    for (int i = 0; i < DefaultSize(); ++i) {
      T& item = CreateNewItem();
      OnDespawned(item);
      _deactiveItems.push_back(item);
    }
    _inited = true;
  }

  T& Spawn() {
    T* const idle = TakeIdle();
    T& item = idle ? *idle : CreateNewItem();
    _activeItems.push_back(item);
    OnSpawned(item);
    return item;
  }

  /// Keeps the item for reuse while there is room, and destroys it otherwise.
  void Despawn(T& item, bool forceDestroy = false) {
    std::erase(_activeItems, &item);
    std::erase(_deactiveItems, &item);
    OnDespawned(item);
    if (forceDestroy || std::ssize(_deactiveItems) >= MaxSize()) return DestroyItem(item);
    _deactiveItems.push_back(item);
  }

  void DespawnAll(bool forceDestroy = false) {
    for (const Handle<T>& item : std::exchange(_activeItems, {})) {
      if (item) Despawn(*item, forceDestroy);
    }
  }

  /// Takes every item back, the newest first. `withDeactived` destroys them all, the idle ones too.
  void ClearAll(bool withDeactived = false) {
    std::ranges::reverse(_activeItems);
    DespawnAll(withDeactived);
    if (!withDeactived || _deactiveItems.empty()) return;
    for (const Handle<T>& item : std::exchange(_deactiveItems, {})) {
      if (item) DestroyItem(*item);
    }
    _inited = false;
  }

 protected:
  /// How many idle items are kept at most, and how many Initialize() makes.
  virtual int MaxSize() const = 0;
  virtual int DefaultSize() const = 0;
  /// Builds one item.
  virtual T& OriginalTemplate(GameObject* parent) = 0;
  /// Where idle items are kept; null is the top of the scene.
  virtual GameObject* OriginalParent() const { return nullptr; }

  virtual T& CreateNewItem() {
    T& item = OriginalTemplate(OriginalParent());
    OnCreated(item);
    return item;
  }

  virtual void DestroyItem(T& item) {
    OnBeforeDestroy(item);
    item.Owner().Destroy();
  }

  virtual void OnCreated(T& item) { item.Owner().SetActive(false); }
  virtual void OnBeforeDestroy(T& /*item*/) {}
  virtual void OnSpawned(T& item) { item.Owner().SetActive(true); }
  virtual void OnDespawned(T& item) {
    item.Owner().SetActive(false);
    if (item.Owner().Parent() != OriginalParent()) item.Owner().SetParent(OriginalParent());
  }

 private:
  T* TakeIdle() {
    const auto idle = std::ranges::find_if(_deactiveItems, &Handle<T>::Get);
    if (!_inited || idle == _deactiveItems.end()) return nullptr;
    T* const item = *idle;
    _deactiveItems.erase(idle);
    return item;
  }

  std::vector<Handle<T>> _deactiveItems;
  std::vector<Handle<T>> _activeItems;
  bool _inited = false;
};

}  // namespace Kavento::Faceton
