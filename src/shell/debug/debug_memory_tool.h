#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "shell/debug/memory_checker.h"

namespace Kavento {
class Text;
class Texture;
}  // namespace Kavento

namespace Kavento::Faceton {

/// The memory monitor's overlay: the figures, and buttons that take memory and give it back.
class DebugMemoryTab : public Component {
 public:
  /// On a canvas of its own, over everything.
  static DebugMemoryTab& Build();

 private:
  void Update() override;

  void CollectGarbage();
  void UnloadAssets();
  void AllocateHeap();
  void AllocateTexture();
  void SetAutoSnapshot(bool on);

  Handle<Text> _memoryInfo;
  Handle<Text> _autoSnapshotCaption;
  MemoryChecker _memoryChecker{1};
  bool _autoSnapshot = false;
  std::vector<Bytes> _allocatedHeap;
  std::vector<std::shared_ptr<Texture>> _allocatedTextures;
};

/// Shows the memory monitor while the settings store says so. The overlay, once made, survives scene loads.
class DebugMemoryTool : public Component {
 public:
  static constexpr char kStateKey[] = "state_memoryTools";

  static void OnEnableMemoryToolChanged(bool isEnabled);

 private:
  void Start() override;

  static inline Handle<GameObject> _memoryToolCanvas;
};

}  // namespace Kavento::Faceton
