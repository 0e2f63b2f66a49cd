#pragma once

#include <string>
#include <vector>

#include "engine/core/types.h"

namespace Kavento {

struct AlertButton {
  std::string Label;
  Action<> OnPress = {};
};

struct Alert {
  std::string Title;
  std::string Message;
  std::vector<AlertButton> Buttons;
  Action<> OnDismiss;  ///< The player left it without pressing a button.
};

struct RateDialog {
  std::string Title;
  std::string Message;
  std::string RateLabel;
  std::string DeclineLabel;
  std::string RemindLabel;
  std::string StoreUrl;  ///< Opened when the player chooses to rate.
  Action<> OnRate;
  Action<> OnDeclined;
};

/// The phone's own dialogs. They lie above the game, outlast its scenes and take turns; each runs at most one of its
/// callbacks, any of which may be empty. Bound in the process container.
class NativeDialogs {
 public:
  virtual ~NativeDialogs() = default;

  virtual void Show(Alert alert) = 0;
  virtual void Show(RateDialog dialog) = 0;
};

}  // namespace Kavento
