/*
 * Runs the steps from the last fill to the finish menu as one chain of routines. The completion is
 * recorded first, then the screen is cleared, a music track may be unlocked, and the record is
 * handed to the saver. Only after that does the celebration start, as a separate routine that can
 * be stopped when the player leaves, without losing any of the bookkeeping. Steps that need an
 * answer from elsewhere wait on latches opened by callbacks.
 */
#include "coloring/finish/finish_sequence.h"

#include "ads/ads_manager.h"
#include "coloring/areas/picture_areas.h"
#include "coloring/camera/viewer_gestures.h"
#include "coloring/fills/picture_fills.h"
#include "coloring/finish/coloring_replay.h"
#include "coloring/finish/rate_us_offer.h"
#include "coloring/format/picture_file.h"
#include "coloring/picture/asset_image.h"
#include "coloring/picture/picture_analytics.h"
#include "coloring/progress/picture_progress.h"
#include "coloring/progress/progress_saver.h"
#include "coloring/tutorial/tutorial_manager.h"
#include "engagement/achievements/achievement_manager.h"
#include "engagement/events/game_events_manager.h"
#include "engine/core/latch.h"
#include "engine/core/signal_bus.h"
#include "shell/config/game_config.h"
#include "shell/feedback/audio_manager.h"
#include "shell/signals/ads_signals.h"
#include "shell/signals/sharing_signals.h"
#include "shell/signals/viewer_signals.h"
#include "state/models/musics_model.h"
#include "state/runtime_game_config.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::AchievementType;

constexpr float kTimeBeforeFraming = 1;
constexpr float kTimeBeforeReplay = 0.4f;
constexpr int kFramesBeforeWinMenu = 3;

}  // namespace

// The callback holds a copy of the latch that opens the same one. An answer given while the signal
// is still being fired is not lost, since the latch stays open. Each listener path has to call
// back, or the sequence waits here for good.
template <class Signal>
Routine FinishSequence::CoAsk() {
  const Latch answered;
  _signalBus->Fire(Signal{.Callback = [answered] { answered.Open(); }});
  co_await answered;
}

void FinishSequence::Awake() { _signalBus->Subscribe<SaveDataSignal>(this, &FinishSequence::OnSaveData); }

// Behind the way out, the rating offer and the suggestions would be used up unseen.
void FinishSequence::OnSaveData(const SaveDataSignal& signal) {
  if (!signal.Finish) return;
  // The flag covers the time before the celebration exists, when there is no routine to stop.
  _isLeaving = true;
  _celebration.Stop();
}

Routine FinishSequence::ShowFinishPage() {
  co_await WaitUntil([this] { return !_picture.Fills().IsRevealing(); });
  // Done before anything waits for the player, so leaving during the later steps cannot lose the
  // completion.
  const bool isFirstCompletion = RecordCompletion();
  ClearScreen();
  // HasEarnedTrack relies on the counts that RecordCompletion has just raised. Colouring a
  // finished picture again earns nothing.
  if (isFirstCompletion && !_isLeaving && HasEarnedTrack()) co_await CoAsk<UnlockMusicSignal>();
  CompleteImage();
  // Asked again, because the player may have left while the unlocked track was on show.
  if (!_isLeaving) _celebration = StartRoutine(CoCelebrate());
}

Routine FinishSequence::CoCelebrate() {
  co_await ShowWinAnimation();
  co_await CoShowWinMenu();
}

bool FinishSequence::RecordCompletion() {
  const std::string& key = _picture.Key();
  // Has to be read before FinishImage below, which records this key as completed.
  const bool isFirst = !_runtimeGameConfig->CompletedImages().contains(key);
  // A finger may still be held down from the last fill, and its long press must end with the
  // picture.
  Inject<ViewerGestures>().LongTapFinished();
  _picture.Progress().SetCompleted();
  if (!isFirst) return false;

  AchievementManager& achievements = *RuntimeGameConfig::AchievementManager;
  achievements.ProgressUpAllTiers({AchievementType::Beginer_ColorPictures, AchievementType::Beginer_ColorPicForDay});
  if (_runtimeGameConfig->IsImageInDaily(key)) {
    achievements.ProgressUpAllTiers(AchievementType::Beginer_ColorDailyPictures);
  }
  // Event pictures are recorded by the events manager and the others in the player's data;
  // HasEarnedTrack therefore adds up both counts.
  if (_picture.IsGameEventPicture()) {
    GameEventsManager::Instance->FinishImage(key);
  } else {
    _runtimeGameConfig->FinishImage(key, DateTime::UtcNow());
    _runtimeGameConfig->UserData()->GreatModifyTimeStamp = DateTime::UtcNow().Ticks();
  }
  _runtimeGameConfig->SaveUserData();
  return true;
}

bool FinishSequence::HasEarnedTrack() const {
  const int picturesPerTrack = _gameConfig->CompleteImagesForUnlockMusic();
  const auto completed =
      std::ssize(_runtimeGameConfig->CompletedImages()) + GameEventsManager::Instance->GetCompletedCount();
  // With 5 pictures for a track, the 10th completion earns one and the 11th does not. The test for
  // more than 0 comes first, since it also guards the remainder against division by zero. Once as
  // many tracks are unlocked as exist, none is earned.
  return picturesPerTrack > 0 && completed % picturesPerTrack == 0 &&
         _runtimeGameConfig->UnlockedMusics().size() < _runtimeGameConfig->Musics()->Items.size();
}

void FinishSequence::ClearScreen() {
  // While this is set, the replay fires the salute; CoShowWinMenu clears it, so later replays run
  // without one.
  AssetImage::ShowWinAnim = true;
  _picture.Areas().HideAll();
  _signalBus->Fire<HideVieverButtonsSignal>();
  AdsManager::SetBannerActive(false);
  _signalBus->Fire<AdsBannerPlaceholderViewSignal>();
}

void FinishSequence::CompleteImage() {
  AudioManager::PlayOneShot(GameEnums::Sounds::CompleteColoring);
  PictureAnalytics::LogCompletion(_picture);
  // The record is written once its colouring time is final, which may be long after the last fill.
  _picture.Saver().SaveSoon();
  _signalBus->Fire<OnBlockInputSignal>();
}

Routine FinishSequence::ShowWinAnimation() {
  // Such a picture only prepares the screen: it gets no replay, salute, rating offer or ad before
  // the menu.
  if (_picture.File().EditorSkipAnim) co_return co_await CoAsk<PrepareShowWinAnimSignal>();

  const Latch saluteEnd;
  // Subscribed before the replay starts, because the salute begins midway and may end before the
  // replay does.
  _signalBus->Subscribe<SalutAnimFinishedSignal>(this, [saluteEnd] { saluteEnd.Open(); });
  co_await Seconds(kTimeBeforeFraming);
  _signalBus->Fire<ShowVieverSkipAnimButtonSignal>();
  co_await CoAsk<PrepareShowWinAnimSignal>();
  co_await Seconds(kTimeBeforeReplay);
  _picture.Replay().ColoringReplayPlay();
  // Polls the state instead of waiting for the finish signal, which a stopped replay does not
  // fire.
  co_await WaitUntil([this] { return !_picture.Replay().IsActive(); });
  co_await saluteEnd;
  co_await CheckAds();
}

Routine FinishSequence::CheckAds() {
  // During the tutorial the offer is not even tried, so none is used up. If the dialog is opened,
  // it takes the place of the ad, and the sequence goes on without waiting for it to close.
  if (TutorialManager::Activate() || OfferRateUs()) co_return;
  const Latch closed;
  // The result is ignored: shown or not, the callback lets the menu follow.
  AdsManager::ShowInterstitial(AdPlacements::kGameScreenExit, [closed](bool) { closed.Open(); });
  co_await closed;
}

Routine FinishSequence::CoShowWinMenu() {
  AdsManager::SetBannerActive(false);
  AssetImage::ShowWinAnim = false;
  for (int frame = 0; frame < kFramesBeforeWinMenu; ++frame) co_await NextFrame();
  _signalBus->Fire(ShowWinMenuSignal{.Status = GameEnums::SharingMenuStatus::FinishColoring, .AfterWinAnim = true});
}

}  // namespace Kavento::Faceton
