#pragma once

#include <string>

namespace Kavento {

enum class OverlayText {
  Done,
  CopyText,
  TextCopied,
  PictureSaved,
  PictureNotSaved,
  ConsentTitle,
  ConsentMessage,
  Tip,
  RewardComing,
  Collect,
  Continue,
  HintTitle,
  HintTip,
  WandTitle,
  WandTip,
  ZoomTitle,
  ZoomTip,
  DailyTitle,
  DailyTip,
  CloudTitle,
  CloudTip,
  CloudTroubleTitle,
  /// Holds {}, for what went wrong.
  CloudTrouble,
  DamagedCopyTitle,
  /// Holds {}, for the copy and what is wrong with it.
  DamagedCopy,
};

/// The overlays are the phone's and not the game's, so they bring their own words: in the system's language where
/// that is Spanish or Arabic, else in English.
std::string TextOf(OverlayText text);

}  // namespace Kavento
