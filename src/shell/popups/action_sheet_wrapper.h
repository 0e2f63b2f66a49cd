#pragma once

#include "engine/core/object.h"
#include "engine/core/types.h"

namespace Kavento {
struct JavaMessage;
}

namespace Kavento::Faceton {

enum class ActionSheetWrapperResult { Restart = 0, Delete = 1, Cancel = 2 };

/// Asks, in the phone's own dialogs, what to do with one of the player's works. One for the process; only the latest
/// request is answered.
class ActionSheetWrapper : public Object {
 public:
  using Callback = Action<ActionSheetWrapperResult>;

  static void ShowLongTapAlert(Callback callback);
  /// Answers `Delete` or `Cancel`.
  static void ShowConfirmDeleteAlert(Callback callback);

 private:
  static void Listen(Callback callback);
  void OnMessage(const JavaMessage& message);

  Callback _callback;
};

}  // namespace Kavento::Faceton
