#pragma once

// The signals of what lies over any scene: dialogs, their dim overlay, and toasts.

namespace Kavento::Faceton {

/// A dialog opened (`Show`) or closed.
struct ScrollBannerViewSignal {
  bool Show = false;
};

struct ShowBlackoutImageSignal {};
struct HideBlackoutImageSignal {};

struct ShowAchievementToastSignal {};
struct ForceHideAchievementToastSignal {};

}  // namespace Kavento::Faceton
