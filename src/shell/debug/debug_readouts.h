#pragma once

#include "engine/scene/component.h"
#include "shell/debug/memory_checker.h"

// Readouts for developers. Each writes into the label on or below its object.

namespace Kavento::Faceton {

/// Shows the rate of one frame every second.
class FPS : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }
  Routine RefreshFps();
};

/// Shows the peak of the memory in use.
class MemoryUsage : public Component {
 public:
  explicit MemoryUsage(float updateInterval = 1) : _checker(updateInterval) {}

 private:
  void Update() override;

  MemoryChecker _checker;
};

}  // namespace Kavento::Faceton
