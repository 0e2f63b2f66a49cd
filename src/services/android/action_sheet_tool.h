#pragma once

#include "engine/core/object.h"
#include "engine/core/types.h"

namespace Kavento {
struct JavaMessage;
}

namespace Kavento::Faceton {

enum class ActionSheetResult { Photo = 0, Video = 1, Cancel = 2 };

/// Asks, in the phone's action sheet, whether to share a photo or a video. One for the process; only the latest request
/// is answered.
class ActionSheetTool : public Object {
 public:
  static void ShowSharePhotoVideoActionSheet(Action<ActionSheetResult> callback);
  /// Answers `Cancel` and leaves the sheet as it is.
  static void ForceClose();

 private:
  static ActionSheetTool& Instance();

  void OnMessage(const JavaMessage& message);
  void Answer(ActionSheetResult result);

  Action<ActionSheetResult> _callback;
};

}  // namespace Kavento::Faceton
