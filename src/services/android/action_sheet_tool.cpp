/*
 * Shows a Java action sheet with three buttons and turns the message that comes back into a result
 * for the caller. The request's callback is kept in a single process-wide instance, which listens
 * to the Java bridge and picks out its own messages by receiver and method name. ForceClose takes
 * the same way out as a real answer.
 */
#include "services/android/action_sheet_tool.h"

#include "engine/core/injected.h"
#include "platform/java_bridge.h"
#include "shell/localization/localization_manager.h"

namespace Kavento::Faceton {
namespace {

constexpr char kReceiver[] = "ActionSheetTool";
constexpr char kHandler[] = "SharePhotoVideoActionSheetCallbackHandler";

}  // namespace

void ActionSheetTool::ShowSharePhotoVideoActionSheet(Action<ActionSheetResult> callback) {
  using LocalizationManager::GetValue;
  // The order is the protocol: the sheet answers with a button's index, and OnMessage reads "0" as
  // the photo and "1" as the video. Any other text, such as "2" for the last button, counts as
  // Cancel.
  const std::vector<std::string> buttons = {GetValue(LocalizationKey::photo), GetValue(LocalizationKey::video),
                                            GetValue(LocalizationKey::no_button)};
  Instance()._callback = std::move(callback);
  JavaBridge& java = Inject<JavaBridge>();
  java.OnMessage.Subscribe(&Instance(), &ActionSheetTool::OnMessage);
  java.CallStatic(
      JavaClasses::kDialogPlugin, "ShowActionSheet",
      {GetValue(LocalizationKey::share_as), static_cast<int32_t>(buttons.size()), buttons, kReceiver, kHandler});
}

void ActionSheetTool::ForceClose() { Instance().Answer(ActionSheetResult::Cancel); }

ActionSheetTool& ActionSheetTool::Instance() {
  static ActionSheetTool instance;
  return instance;
}

void ActionSheetTool::OnMessage(const JavaMessage& message) {
  if (message.Receiver != kReceiver || message.Method != kHandler) return;
  if (message.Argument == "0") return Answer(ActionSheetResult::Photo);
  Answer(message.Argument == "1" ? ActionSheetResult::Video : ActionSheetResult::Cancel);
}

void ActionSheetTool::Answer(ActionSheetResult result) {
  // Called through a copy, since the callback may open the sheet again and so replace the stored
  // one while it still runs.
  if (const Action<ActionSheetResult> callback = _callback) callback(result);
}

}  // namespace Kavento::Faceton
