/*
 * Writes the frame rate and the memory peaks into labels, one from a routine and the other from a
 * check in every frame.
 */
#include "shell/debug/debug_readouts.h"

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/ui/text.h"

namespace Kavento::Faceton {
namespace {

void ShowBelow(GameObject& object, std::string_view text) {
  if (Text* const label = object.GetComponentInChildren<Text>()) label->SetText(text);
}

}  // namespace

void FPS::OnEnable() { StartRoutine(RefreshFps()); }

Routine FPS::RefreshFps() {
  while (true) {
    co_await Seconds(1);
    // Measures the latest frame alone, not an average: a frame of 0.02 seconds shows 50.0.
    ShowBelow(Owner(), fmt::format("FPS: {:.1f}", 1 / Time::UnscaledDelta()));
  }
}

void MemoryUsage::Update() {
  MemoryInfo memory;
  if (!_checker.Check(memory)) return;
  const std::int64_t own = memory.Heap + memory.Total;
  // Heap 120, other 80 and graphics 30 show "200+30"; without graphics memory it is "200".
  ShowBelow(Owner(), memory.Graphics != 0 ? fmt::format("{0}+{1}", own, memory.Graphics) : fmt::format("{0}", own));
}

}  // namespace Kavento::Faceton
