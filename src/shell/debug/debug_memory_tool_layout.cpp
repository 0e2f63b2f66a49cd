/*
 * Builds the overlay's canvas, its figures label and a column of buttons, and wires each button to
 * a method of the tab. The handlers capture the component that `tab` refers to, so they remain
 * valid after Build returns.
 */
#include "shell/debug/debug_memory_tool.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

constexpr int kSortingOrder = 10'000;
constexpr float kPanelWidth = 520;
constexpr float kButtonHeight = 84;

}  // namespace

DebugMemoryTab& DebugMemoryTab::Build() {
  const Node canvas = NewCanvas("MemoryTool", kSortingOrder);
  DebugMemoryTab& tab = *canvas.Add<DebugMemoryTab>();
  const Node panel = Theme::Card(canvas, "Panel")
                         .Width(kPanelWidth)
                         .FitHeight()
                         .Left(Theme::kMargin)
                         .Column({.Spacing = 12, .Padding = 24});
  tab._memoryInfo = Theme::Label(panel, "Figures", Theme::kCaption).Height(140);

  const auto addButton = [&](const char* caption, Action<> action) {
    const Widget<Button> button = Theme::TintButton(panel, caption, caption).Height(kButtonHeight);
    button->OnClick.Subscribe(&tab, std::move(action));
    // Hands back the button's text, which only the snapshot button needs, as its caption changes
    // later.
    return button.Part<Text>();
  };
  // Textures are dropped first, so that the trim can also return heap memory that they freed.
  addButton("GC + Unload", [&tab] {
    tab.UnloadAssets();
    tab.CollectGarbage();
  });
  addButton("GC", [&tab] { tab.CollectGarbage(); });
  addButton("Unload", [&tab] { tab.UnloadAssets(); });
  addButton("Allocate heap", [&tab] { tab.AllocateHeap(); });
  addButton("Allocate texture", [&tab] { tab.AllocateTexture(); });
  tab._autoSnapshotCaption = addButton("Auto Snapshot", [&tab] { tab.SetAutoSnapshot(!tab._autoSnapshot); });
  // Writes to the caption, so it has to follow the assignment above.
  tab.SetAutoSnapshot(false);
  return tab;
}

}  // namespace Kavento::Faceton
