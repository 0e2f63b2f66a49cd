#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/service.h"
#include "services/analytics/analytics_parameters.h"
#include "services/analytics/analytics_reports.h"

namespace Kavento {
class SignalBus;
}

namespace Kavento::Faceton {

class GameConfig;
class RuntimeGameConfig;
struct FirebaseInitializeSignal;
struct FirebaseRemoteConfigInitializeSignal;
enum class AdState : int;

/// The one door for analytics: a static method for each event, which may be called before there is an instance. The
/// instance, a surviving service, keeps the session and finishes Firebase's start-up.
class AnalyticsManager : public Service, public IInitializable {
 public:
  static inline Handle<AnalyticsManager> Instance;
  static inline std::string SessionID;
  static inline DateTime ThisSessionStartTime;
  /// Unknown until the start-up has read the link that opened the game, and the first "app_session" waits for that.
  /// The next "app_session" reports it and clears it.
  static inline std::optional<bool> SessionOpenByPush;

  void Initialize() override;
  /// Begins a new session after a long absence.
  void UpSession();

  static int SessionNumber();
  static void SetSessionNumber(int number);
  /// Local time; the earliest date when there is none.
  static DateTime FirstOpenTime();
  static void SetFirstOpenTime(DateTime time);
  static std::string InstallVersion();
  static void SetInstallVersion(const std::string& version);

  /// The session id is added to every event. `threadUnsafe` skips the queue, and with it the wait for consent.
  static void LogEvent(const std::string& eventName, AnalyticsParameters parameters = {},
                       Analytics analytics = Analytics::All, bool threadUnsafe = false);

  // The app.
  void OnShowGDPR();
  static void AppGDPRAction();
  static void AppIDFAShown();
  static void AppIDFAAction();
  static void AppIDFAPermissionAction(std::string_view action);
  static void LogNotificationOpened(int id);
  static void ShowPushRequest();
  static void SendConfirmUserDataErase();
  static void LogLostStreamingAssets(const std::string& newFolder, const std::string& oldFolder,
                                     const std::string& file);
  static void LogAppABTest(const std::string& testName, const std::string& groupName);
  static void SetABTutorTest(const std::string& value);
  /// No event reports the load time.
  static void SendRemoteConfigLoaded(float /*time*/) {}

  // The library, the screens and the settings.
  static void LogLibraryFirstOpened(int timeMs, int timeGdprMs, bool loadingConfigSuccess,
                                    bool isInternetOnWhileDownloadConfigs);
  static void LogLibraryOpened(int timeMs, bool loadingConfigSuccess, bool isInternetOnWhileDownloadConfigs);
  static void LogScreenShown(const std::string& screen);
  static void LogLibraryShown();
  static void LogLibraryTapped();
  static void LogDailyShown();
  static void LogNewsShown();
  static void LogWorkHistoryShown();
  static void LogAchievementsShown();
  static void LogSettingsShown();
  static void LogMusicShown();
  static void LogWinShown();
  static void LogCategoryTapped(const std::string& categoryId);
  static void LogGetMoreTapped(const std::string& type);
  static void LogTopBannerClickEvent(const std::string& type);
  static void LogNewsTapped(const std::string& key);
  static void LogDeepLinkOpen(const std::string& deeplinkParameter, const std::string& pictureId,
                              const std::string& type);
  static void LogDeletedImage(const std::string& imageId);
  static void LogSettingsScreenAction(const std::string& key, const std::string& button);
  static void LogRateUs(int rate, const std::string& action);
  static void PlayMusic(const std::string& musicId);
  static void LogRewardedImage(const std::string& pictureId, const std::string& type);
  static void LogDailyRewards(AnalyticsParameters parameters);

  // Colouring.
  static void NewImageStarted(const PictureReport& picture, const PictureStartReport& start);
  static void LogColoringLeave(const PictureReport& picture, int progress, float time);
  /// Also sends the milestones that the completed total has reached.
  static void ImageCompleted(const PictureReport& picture, const PictureEndReport& end);
  static void FirstNewImageStarted(bool animated);
  static void SecondNewImageStarted();
  static void GameProgressFirst33();
  static void GameProgressFirst66();
  static void GameProgressSecond33();
  static void GameProgressSecond66();
  static void PolygonColoringFirst();
  static void ColorColoringFirst();
  static void LogColorTapped();
  static void LogZoomInFirst();
  static void LogZoomOutFirst();
  static void LogLongTapUsedFirst();
  static void LogAreaStarted(const std::string& pictureId, int countArea, int areaCompletedTotal);
  static void LogAreaCompleted(const std::string& pictureId, int countArea, int areaCompletedTotal, float time);
  static void LogAreaQuit(const std::string& pictureId, int countArea, int areaCompletedTotal, float time);

  // Boosters, whose `itemId` is the name of their kind, and the finish screen.
  static void LogBoosterItemSelect(const std::string& imageId, std::string_view itemId, int progress, uint32_t count);
  static void LogBoosterItemUse(const std::string& imageId, std::string_view itemId, int progress, uint32_t count);
  static void LogRewardedAdBooster(const std::string& imageId, std::string_view itemId);
  static void LogTappedPromoBoosterHint();
  static void WinScreenShow(const std::string& leftPictureId, const std::string& rightPictureId);
  static void WinScreenAction(const std::string& action);

  // Achievements and game events.
  static void AchievementEarned(int achievementId);
  static void AchievementClaim(int achievementId, int hintReceived, int hintCount, int magicWandReceived,
                               int magicWandCount);
  static void GameEventStarted(const std::string& eventId);
  static void GameEventEnded(const std::string& eventId);
  static void GameEventStepStarted(const std::string& eventId, int stage, int step);
  static void GameEventStepCompleted(const std::string& eventId, int stage, int step);

  // Advertising. The two impression events leave at once; the revenue is booked in the next frame.
  static void SendAdImpression(const AdImpressionReport& impression);
  static void SendGlobalImpression(const std::string& networkName, const std::string& adUnitId,
                                   const std::string& adFormat, double revenue);
  static void SendInterstitialAuction(float admobMultiplier, double admobPrice, double applovinPrice,
                                      const std::string& adUnit);
  static void SendInterstitialPotential(const std::string& placement, AdState adState);
  static void SendRewardedPotential(const std::string& placement, AdState adState);
  static void LogRewardReceived(const std::string& placement, double revenue);

 private:
  static void SetSessionId();
  static void NewSession();
  static void CheckPrevWeekSessions();
  static void SendNextDayAfterSession1();
  static void LogPeviousWeekSessions();
  static void FirstImagesCompleted(int total, bool animated);
  static void Completion_n_levelEvent(int total);

  Routine CoWaitGdpr();
  Routine CoDelayedSession();
  void InitializeFB();
  void OnFirebaseInitialize(const FirebaseInitializeSignal& signal);
  void FirebaseInitialized();
  void SetCustomInstallDateUserProperty();
  void OnRemoteConfigInitialize(const FirebaseRemoteConfigInitializeSignal& signal);

  Injected<GameConfig> _gameConfig;
  Injected<RuntimeGameConfig> _runtimeGameConfig;
  Injected<SignalBus> _signalBus;
  DateTime _end;
  bool _isFirstSession = false;
  bool _isConsentSettled = false;
  bool _isFirebaseReady = false;
};

}  // namespace Kavento::Faceton
