#pragma once

#include <string>

#include "engine/core/types.h"

// The signals of the picture lists and of My Works. Callbacks may be empty.

namespace Kavento::Faceton {

struct OnUIImageEnableSignal {
  std::string ImageId;
};

/// The tiles of this list put off loading their previews.
struct OnUIImageListStartDragSignal {
  std::string ListType;
};

struct OnUIImageListEndDragSignal {
  std::string ListType;
};

/// My Works switched between its two lists.
struct MyWorksChangeShowFinished {};

/// A picture's stored progress changed.
struct ProgressImageUpdateSignal {
  std::string ImageId;
  bool UpdateWorkHistory = false;
};

struct ScreenshotImageUpdateSignal {
  std::string ImageId;
};

/// `Native` asks for the store's own review popup.
struct ShowRateUsDialogSignal {
  bool Native = false;
  bool First = false;
};

struct OnDeleteImageSignal {
  std::string ImageId;
};

/// Opens the dialog that restarts or deletes a work.
struct ShowWorkDialog {
  std::string ImageId;
  Action<bool> Callback;
};

/// The player resumes a picture (`Continue`) or restarts it.
struct ContinueColoringImageSignal {
  bool Continue = false;
};

struct PromoAddHintsSignal {};

}  // namespace Kavento::Faceton
