#pragma once

#include "engine/scene/game_object.h"

namespace Kavento {

/// The tree of all objects, and the running of their hooks. The runtime owns the one there is.
class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  static World& Current();

  const std::vector<GameObject*>& Roots() const { return _roots; }
  int ObjectCount() const;

  /// Every component of that type on an active object, or on any.
  template <class T>
  std::vector<T*> FindAll(bool includeInactive = false) const {
    std::vector<T*> matches;
    for (GameObject* root : _roots) {
      if (!includeInactive && !root->ActiveSelf()) continue;
      for (T* match : root->GetComponentsInChildren<T>(includeInactive)) matches.push_back(match);
    }
    return matches;
  }

  /// Says that something visible has changed. Changes of the tree and of transforms say so themselves.
  void RequestRedraw() { _layoutRevision = ++_revision; }
  /// Says that something has moved or turned without changing size: drawn anew, but nothing that layout reads.
  void RequestRepaint() { ++_revision; }
  /// Rises with every change.
  uint64_t Revision() const { return _revision; }
  /// Rises with every change but moves.
  uint64_t LayoutRevision() const { return _layoutRevision; }
  /// For the renderer: whether anything changed since it last asked.
  bool TakeRedrawRequest() { return std::exchange(_drawnRevision, _revision) != _revision; }

  /// The steps of a frame.
  void WakeSleepers();
  void RunStartHooks();
  void Update();
  void LateUpdate();
  void DestroyDoomed();

  void SendPause(bool paused);
  void SendFocus(bool focused);
  void SendQuit();

  void DestroySceneObjects();
  void DestroyAll();

 private:
  friend class Component;
  friend class GameObject;

  /// All but the transforms.
  static std::vector<Component*> ComponentsOf(const std::vector<GameObject*>& objects);
  static void RunEndHooks(const std::vector<Component*>& components);

  void Broadcast(const Action<Component&>& hook);
  void TearDown(const std::vector<GameObject*>& roots);
  void TearDown(Component& component);

  std::vector<GameObject*> _roots;
  std::vector<Handle<Component>> _sleepers;
  std::vector<Handle<Component>> _unstarted;
  std::vector<Handle<Component>> _updating;
  std::vector<Handle<Component>> _lateUpdating;
  std::vector<Handle<GameObject>> _doomedObjects;
  std::vector<Handle<Component>> _doomedComponents;
  /// Ended, but not freed before the end of the frame, as their code may be on the stack.
  std::vector<std::unique_ptr<Object>> _graveyard;
  uint64_t _revision = 1;
  uint64_t _layoutRevision = 1;
  uint64_t _drawnRevision = 0;
};

}  // namespace Kavento
