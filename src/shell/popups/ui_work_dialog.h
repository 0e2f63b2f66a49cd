#pragma once

#include "engine/core/signal_bus.h"
#include "engine/scene/component.h"
#include "shell/popups/action_sheet_wrapper.h"

namespace Kavento::Faceton {

class NativePopupManager;
class RuntimeGameConfig;
struct ShowWorkDialog;

/// Offers to restart or delete a picture that is held in My Works. The main scene owns it.
class UIWorkDialog : public Component {
  void Awake() override;
  void OnShowWorkDialog(const ShowWorkDialog& signal);
  void OnSheetAnswer(ActionSheetWrapperResult result);
  Routine CoConfirmDelete();
  void OnDeleteConfirmed();

  Injected<RuntimeGameConfig> _runtimeGameConfig;
  Injected<SignalBus> _signalBus;
  Injected<NativePopupManager> _nativePopupManager;

  std::string _imageId;
  /// Tells the tile whether its picture is about to be restarted.
  Action<bool> _callback;
};

}  // namespace Kavento::Faceton
