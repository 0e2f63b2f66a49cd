#pragma once

#include <string>

#include "engine/core/types.h"
#include "state/game_enums.h"

// The signals of the main menu. Pointers in a signal are good while it is delivered; callbacks may be empty.

namespace Kavento {
class ScrollRect;
}

namespace Kavento::Faceton {

class UIAchievementItem;

/// Opens a tab and, in the library, a category, if one is named.
struct OpenMainTabPageSignal {
  GameEnums::MainMenuTabs TabId{};
  std::string CategoryId;
  bool ToListEnd = false;
};

struct ActivateLibraryScrollRectSignal {
  Kavento::ScrollRect* ScrollRect = nullptr;
};

/// A hidden picture may have been unlocked.
struct CheckUnlockedImageSignal {
  bool ShowUnlockWindow = true;
};

struct ShowLongTapHint {};
struct ReadNewsSignal {};
struct ShowSettingsMenu {};

/// The cloud changed the settings.
struct UpdateSettingsSignal {};

/// Offers to turn cloud saving on.
struct DontLoseYourPicsSignal {
  bool Again = false;
  Action<> YesCallback;
  Action<> NotNowCallback;
};

/// Opens the daily reward when it is due, or `Force`d. `Callback` is told whether it opens.
struct CheckDailyRewardSignal {
  bool Force = false;
  Action<bool> Callback;
  Action<> ClosedCallback;
};

struct ShowAchievementPromoSignal {
  Action<> ClosedCallback;
};

struct ClaimAchievementSignal {
  UIAchievementItem* AchievementItem = nullptr;
  Action<UIAchievementItem*> CloseCallback;
};

struct AchievementsTutorialSignal {
  Action<> CloseCallback;
};

struct AchievementInfoSignal {
  UIAchievementItem* AchievementItem = nullptr;
};

/// The cloud changed an achievement.
struct AchievementUpdatedSignal {
  GameEnums::AchievementType AchievementType{};
};

NAMED_ENUM(GameEventState, int, Started, Finished, Completed, FinishedAllCompleted, FinishedNotAllCompleted);

struct ShowGameEventInfoWindowSignal {
  Faceton::GameEventState GameEventState{};
  Action<> ClosedCallback;
};

struct GameEventTutorialSignal {
  Action<> CloseCallback;
};

}  // namespace Kavento::Faceton
