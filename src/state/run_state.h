#pragma once

#include <cstdint>
#include <string>

#include "engine/core/date_time.h"
#include "state/game_enums.h"

namespace Kavento::Faceton {

/// The class-wide part of RuntimeGameConfig, and reached by that name: the values that screens hand to each other
/// within one run, and the flags that are kept in the preferences.
struct RunState {
  // Setting one of these saves the preferences at once.
  static bool GdprAccepted();
  static void SetGdprAccepted(bool value);
  static bool AreasAvailable();
  static void SetAreasAvailable(bool value);
  static bool AreasInterAvailable();
  static void SetAreasInterAvailable(bool value);
  static bool IsShowSuperEasy();
  static void SetIsShowSuperEasy(bool value);
  static bool IsIgnorePlayAdsWindow();
  static void SetIsIgnorePlayAdsWindow(bool value);
  static bool IsNewUserVersion();
  static void SetIsNewUserVersion(bool value);

  // The smallest date until one is set.
  static DateTime LastOpenDateTime();
  /// Not saved by itself: it is to land with what the day counted.
  static void SetLastOpenDateTime(DateTime time);
  static DateTime LastImagesLoadingDate();
  static void SetLastImagesLoadingDate(DateTime time);

  static bool GdprAcceptedOrNotNeeded() { return GdprAccepted() || GdprNotNeeded; }

  /// This is the first run after the installation.
  static inline bool IsNewUser = false;
  /// The game came back after a long absence, and is starting anew.
  static inline bool IsStartNewSession = false;
  static inline float StartSessionTime = 0;
  /// While set, a trip to the background is ignored: it is only the share sheet.
  static inline bool SkipRestart = false;
  static inline bool IgnoreNextPause = false;
  /// When the last sync ended, in UTC.
  static inline DateTime TimeLastUpdateDataBase;

  static inline bool IsShowGDPR = false;
  static inline bool GdprNotNeeded = false;
  static inline int GdprShowTimeMs = 0;

  // The picture that is being opened or coloured: which, from where, and how.
  static inline std::string ImageItemKey;
  static inline GameEnums::ImageListMode ViewMode = GameEnums::ImageListMode::None;
  static inline std::string CategoryItemKey;
  static inline DateTime DailyDate;
  static inline std::string ViewerSource;
  static inline GameEnums::ImageColoringMode ImageColoringMode{};
  /// "start", "continue" or "restart".
  static inline std::string StartGameState;
  /// The game time at which its loading began, with and without the interstitial.
  static inline float StartLoadingImage = 0;
  static inline float StartLoadingImageWithoutAds = 0;

  // The colouring screen.
  static inline std::string MusicItemKey;
  /// Tracks unlocked since the music menu was last opened.
  static inline int NewUnlockedMusics = 0;
  static inline float TimeOfLastHintUsed = 0;
  static inline std::uint32_t CurrentHintCount = 0;
  static inline bool IsShowBoosterAnimInThisSession = false;
  static inline bool WasFinishedColorSymbol = false;
  static inline bool TutorShowed = false;
  /// The next return to the library shows no interstitial.
  static inline bool SkipAds = false;

  // The main menu.
  static inline std::string AnimatedItemKey;
  static inline std::string LastUnlockImage;
  static inline int NewImagesCount = 0;
  static inline bool CanShowNewImagesCount = false;
  static inline bool CanShowNewContentPanel = false;
  static inline bool MyWorksShowFinished = false;
  static inline bool GoToAchievements = false;
  static inline bool AutoClaimAchievement = false;
  static inline bool CheckAchievementsAtLogin = false;
  static inline GameEnums::AchievementType LastToastAchievementType = GameEnums::AchievementType::None;

  // For developers to write into.
  static inline std::string CurrentOperation;
  static inline int PicsCount = 0;
};

}  // namespace Kavento::Faceton
