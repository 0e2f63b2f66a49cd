/*
 * Runs the memory overlay: it refreshes the figures, and keeps test allocations in two lists until
 * a button clears them. The tool component creates the overlay the first time it is enabled, and
 * afterwards only shows or hides it.
 */
#include "shell/debug/debug_memory_tool.h"

#include <fmt/format.h>
#include <malloc.h>

#include "engine/render/texture.h"
#include "engine/ui/text.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton {
namespace {

constexpr int kAutoSnapshotMemory = 150;
constexpr int kTestTextureSide = 4096;
constexpr size_t kTestHeapBytes = 30 << 20;

}  // namespace

void DebugMemoryTab::Update() {
  MemoryInfo memory;
  if (_memoryChecker.Check(memory)) {
    _memoryInfo->SetText(fmt::format("{}\nHeap - {}\nGraphics - {}", memory.Total, memory.Heap, memory.Graphics));
  }
  // Tested on every frame, not just when the label changes. Graphics memory does not count: 100 of
  // heap and 51 of the rest pass the limit of 150.
  if (_autoSnapshot && memory.Heap + memory.Total > kAutoSnapshotMemory) SetAutoSnapshot(false);
}

void DebugMemoryTab::CollectGarbage() {
  _allocatedHeap.clear();
  // Freed blocks can stay with the allocator; this asks it to return what it can to the system.
  malloc_trim(0);
}

void DebugMemoryTab::UnloadAssets() { _allocatedTextures.clear(); }

// Filled with ones, as pages that were never written take no memory.
void DebugMemoryTab::AllocateHeap() { _allocatedHeap.emplace_back(kTestHeapBytes, 1); }

void DebugMemoryTab::AllocateTexture() {
  _allocatedTextures.push_back(std::make_shared<Texture>(IVec2(kTestTextureSide), TextureFormat::RGBA32));
}

void DebugMemoryTab::SetAutoSnapshot(bool on) {
  _autoSnapshot = on;
  _autoSnapshotCaption->SetText(std::string("Auto Snapshot ") + (on ? "ON" : "OFF"));
}

void DebugMemoryTool::Start() { OnEnableMemoryToolChanged(UserPrefsManager::GetInt(kStateKey) == 1); }

void DebugMemoryTool::OnEnableMemoryToolChanged(bool isEnabled) {
  // Switching off a tool that was never shown creates nothing.
  if (isEnabled && !_memoryToolCanvas) {
    _memoryToolCanvas = Instantiate(DebugMemoryTab::Build).Owner();
    _memoryToolCanvas->KeepAcrossScenes();
  }
  if (_memoryToolCanvas) _memoryToolCanvas->SetActive(isEnabled);
}

}  // namespace Kavento::Faceton
