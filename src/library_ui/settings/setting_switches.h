#pragma once

#include <span>

namespace Kavento::Faceton {

class SettingsModel;

/// One switch of the settings dialog.
struct SettingSwitch {
  /// What the analytics call it, and the name of its row.
  const char* Key;
  const char* TextKey;
  const char* Icon;
  bool (*Read)(const SettingsModel&);
  /// Stores the value, and brings about what follows from it.
  void (*Apply)(SettingsModel&, bool);
  bool NeedsVibrator = false;
};

/// In the order of the rows, which stand in groups of four.
std::span<const SettingSwitch> SettingSwitches();

}  // namespace Kavento::Faceton
