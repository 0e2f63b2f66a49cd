/*
 * Carries the premium switch from one platform block to another, leaving the other switches alone.
 */
#include "state/models/versions_model.h"

#include "shell/debug/debug_mode_manager.h"

namespace Kavento::Faceton {

void VersionsModel::ConfigModel::SetConfig(const ConfigModel& other) {
  // Tests whether the optional is empty, so a stored false counts as decided. A debug build copies
  // the other value each time, even an empty one.
  if (!EnablePremiumImages || DebugModeManager::isDebugBuild()) EnablePremiumImages = other.EnablePremiumImages;
}

}  // namespace Kavento::Faceton
