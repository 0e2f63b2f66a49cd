/*
 * Shows native dialogs through the Java bridge and turns their reply messages into results. A
 * request stores its callback through Listen() and then opens the dialog; the reply comes back in
 * OnMessage(), which passes the result to the stored callback.
 */
#include "shell/popups/action_sheet_wrapper.h"

#include "engine/core/injected.h"
#include "platform/java_bridge.h"
#include "shell/localization/localization_manager.h"

namespace Kavento::Faceton {
namespace {

using LocalizationManager::GetValue;

constexpr char kReceiver[] = "ActionSheetListener";
constexpr char kLongTapHandler[] = "LongTapAlertCallbackHandler";
constexpr char kConfirmDeleteHandler[] = "ConfirmDeleteAlertCallbackHandler";

ActionSheetWrapperResult ResultOf(const JavaMessage& message) {
  using enum ActionSheetWrapperResult;
  // "1" means delete in both dialogs. "0" is restart in the long-tap sheet but cancel in the
  // confirmation, so the method name has to decide. Other arguments, such as "2" for the sheet's
  // third button, cancel.
  if (message.Argument == "1") return Delete;
  return message.Argument == "0" && message.Method == kLongTapHandler ? Restart : Cancel;
}

}  // namespace

void ActionSheetWrapper::ShowLongTapAlert(Callback callback) {
  Listen(std::move(callback));
  // The order is tied to ResultOf(): restart is 0, delete 1 and no 2. Moving a button changes what
  // its tap means.
  const std::vector<std::string> buttons = {GetValue("restart_confirm"), GetValue("delete_button"),
                                            GetValue("no_button")};
  Inject<JavaBridge>().CallStatic(
      JavaClasses::kDialogPlugin, "ShowActionSheet",
      {GetValue("delete_title"), static_cast<int32_t>(buttons.size()), buttons, kReceiver, kLongTapHandler});
}

void ActionSheetWrapper::ShowConfirmDeleteAlert(Callback callback) {
  // Comes before the dialog opens, so that a reply finds this request's callback.
  Listen(std::move(callback));
  Inject<JavaBridge>().CallStatic(JavaClasses::kDialogPlugin, "ShowDialog",
                                  {GetValue("delete_button"), GetValue("delete_text"), GetValue("ok"),
                                   GetValue("no_button"), kReceiver, kConfirmDeleteHandler});
}

void ActionSheetWrapper::Listen(Callback callback) {
  static ActionSheetWrapper instance;
  instance._callback = std::move(callback);
  Inject<JavaBridge>().OnMessage.Subscribe(&instance, &ActionSheetWrapper::OnMessage);
}

void ActionSheetWrapper::OnMessage(const JavaMessage& message) {
  if (message.Receiver != kReceiver) return;
  // Called through a copy, because the callback may open another alert, and that replaces
  // `_callback` while it is still running.
  if (const Callback callback = _callback) callback(ResultOf(message));
}

}  // namespace Kavento::Faceton
