/*
 * Takes a held picture from the action sheet to a restart or a confirmed deletion. The answers
 * arrive later than the signal, so the picture's id and the tile's callback wait in members until
 * then. The callback gets true for a restart and false when the delete popup is answered either
 * way.
 */
#include "shell/popups/ui_work_dialog.h"

#include "library_ui/tabs/ui_main_tab_controller.h"
#include "services/analytics/analytics_manager.h"
#include "shell/debug/debug_manager.h"
#include "shell/feedback/audio_manager.h"
#include "shell/feedback/native_popup_manager.h"
#include "shell/signals/image_list_signals.h"
#include "state/runtime_game_config.h"
#include "toolkit/helpers/advanced_methods.h"

namespace Kavento::Faceton {

using AdvancedMethods::SafeInvoke;
using GameEnums::MainMenuTabs;

void UIWorkDialog::Awake() { _signalBus->Subscribe<ShowWorkDialog>(this, &UIWorkDialog::OnShowWorkDialog); }

void UIWorkDialog::OnShowWorkDialog(const ShowWorkDialog& signal) {
  // Outside My Works the tile gets its false at once, and the stored id and callback stay as they
  // were.
  if (UIMainTabController::LastPage != MainMenuTabs::MyWorks) return SafeInvoke(signal.Callback, false);
  _imageId = signal.ImageId;
  _callback = signal.Callback;
  ActionSheetWrapper::ShowLongTapAlert(Guarded(this, &UIWorkDialog::OnSheetAnswer));
}

void UIWorkDialog::OnSheetAnswer(ActionSheetWrapperResult result) {
  if (result == ActionSheetWrapperResult::Cancel) return;
  AudioManager::PlayOneShot(GameEnums::Sounds::Button);
  if (result == ActionSheetWrapperResult::Restart) {
    // The tile learns of the restart before the signal that starts the colouring goes out.
    SafeInvoke(_callback, true);
    _signalBus->Fire(ContinueColoringImageSignal{.Continue = false});
  } else {
    StartRoutine(CoConfirmDelete());
  }
}

Routine UIWorkDialog::CoConfirmDelete() {
  co_await NextFrame();
  _nativePopupManager->ShowPopup(
      LocalizationKey::delete_button, LocalizationKey::delete_text,
      {{LocalizationKey::ok, Guarded(this, &UIWorkDialog::OnDeleteConfirmed)},
       {LocalizationKey::no_button, Guarded(this, [this] { SafeInvoke(_callback, false); })}});
}

void UIWorkDialog::OnDeleteConfirmed() {
  SafeInvoke(_callback, false);
  // When no progress was deleted, the lists are not told to update and no deletion is logged.
  if (_imageId.empty() || !_runtimeGameConfig->DeleteProgressImage(_imageId, DateTime::UtcNow())) return;
  DebugManager::Log("DeleteProgressImage " + _imageId);
  _signalBus->Fire(OnDeleteImageSignal{_imageId});
  _signalBus->Fire(ProgressImageUpdateSignal{.UpdateWorkHistory = true});
  AnalyticsManager::LogDeletedImage(_imageId);
}

}  // namespace Kavento::Faceton
