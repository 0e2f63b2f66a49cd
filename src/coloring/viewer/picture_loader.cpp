/*
 * Takes the picture from its key to a visible, playable scene. Initialize finds the model and
 * requests its file, LoadAssetImage receives the file, and a routine then builds the picture
 * object, waits for its initialised signal, fills the palette and hides the splash screen. A
 * missing model, an empty asset name or a null file ends in a popup that leaves the viewer.
 */
#include "coloring/viewer/picture_loader.h"

#include "ads/ads_manager.h"
#include "coloring/picture/asset_image.h"
#include "coloring/tutorial/tutorial_manager.h"
#include "coloring_ui/finish/ui_win_menu.h"
#include "coloring_ui/palette/ui_symbols_panel.h"
#include "engagement/events/game_events_manager.h"
#include "engine/core/signal_bus.h"
#include "engine/scene/game_object.h"
#include "services/analytics/analytics_manager.h"
#include "shell/config/game_config.h"
#include "shell/feedback/native_popup_manager.h"
#include "shell/lifecycle/coroutine_manager.h"
#include "shell/network/internet_manager.h"
#include "shell/scenes/ui_splash_screen.h"
#include "shell/signals/viewer_signals.h"
#include "state/files/file_manager.h"
#include "state/runtime_game_config.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::UserPrefsKeys;

constexpr float kTimeBeforeTutorial = 0.5f;
constexpr float kTimeBeforeCoverLifts = 0.1f;

}  // namespace

void PictureLoader::Initialize() {
  UIWinMenu::CurrentShowingFinishAnimation = false;
  // Subscribed before the load begins. The signal is kept as a flag, so the routine sees it even
  // if it fires while the picture is still inside its own Initialize.
  _signalBus->Subscribe<InitializeAssetImageSignal>(this, [this] { _assetImageInitialized = true; });

  const std::string& key = RuntimeGameConfig::ImageItemKey;
  const GameEventsManager& events = *GameEventsManager::Instance;
  _runtimeGameConfig->UserData()->LastColoringImageId = key;
  // Pictures of game events are looked up with the events manager, all others in the general image
  // list.
  _imageItem = events.IsGameEventPicture(key) ? events.GetImageModel(key) : _runtimeGameConfig->Images()->GetImage(key);
  if (!_imageItem || _imageItem->Asset().empty()) return ReportFailure();
  _fileManager->LoadImageAsset(_imageItem->Asset(), Guarded(this, &PictureLoader::LoadAssetImage));
}

// A null file means that the load failed; the asset is reported as bad before the player is told.
void PictureLoader::LoadAssetImage(std::shared_ptr<const PictureFile> file) {
  if (!file) {
    _fileManager->BadAssetImageFile(_imageItem->Asset());
    return ReportFailure();
  }
  _coroutineManager->StartRoutine(LoadAssetImageCoroutine(std::move(file)));
  // The routine first waits for the end of the frame, so this test runs before the picture object
  // exists and can touch the progress.
  if (!_runtimeGameConfig->IsImageWorkedOn(_imageItem->Key) && !TutorialManager::Activate()) OnNewImageStarted();
}

void PictureLoader::ReportFailure() {
  const Action<> leave = Guarded(this, [this] { _signalBus->Fire<EndViewerSignal>(); });
  // Online, the file was damaged or no server had it whole: the player's connection is not to blame.
  const char* const text =
      InternetManager::CheckInternetConnection() ? "error_message_cantload_retry" : "error_message_cantload";
  // The same action serves the button and the popup's last argument, and either one ends the
  // viewer.
  Inject<NativePopupManager>().ShowPopup("error_message_title", text, true, {{"ok", leave}}, leave);
}

void PictureLoader::OnNewImageStarted() {
  if (UserPrefsManager::MarkFirstTime(UserPrefsKeys::first_new_image_started)) {
    AnalyticsManager::FirstNewImageStarted(RuntimeGameConfig::AnimatedItemKey == _imageItem->Key);
    if (!_runtimeGameConfig->AutoSelectPalette()) _signalBus->Fire<ShowPaletteToastSignal>();
  }
  // The picture being opened has no work on it yet, so a single record belongs to an earlier
  // picture and this is the second one begun. The size is tested first, so the mark is not asked
  // for at any other count.
  if (_runtimeGameConfig->ProgressImagesGlobal().Images.size() == 1 &&
      UserPrefsManager::MarkFirstTime(UserPrefsKeys::second_new_image_started)) {
    AnalyticsManager::SecondNewImageStarted();
  }
  GameEventsManager::Instance->SendStartColoringAnalytics(_imageItem->Key);
}

// The order matters: the position is set before the picture initialises, and its symbols are read
// only after the signal has come. The partial tween is fired while the cover is still up, and the
// full one follows once it has lifted.
Routine PictureLoader::LoadAssetImageCoroutine(std::shared_ptr<const PictureFile> file) {
  co_await EndOfFrame();
  AssetImage& picture = GameObject::Create("Picture").AddComponent<AssetImage>();
  picture.Transform().SetPosition(Inject<GameConfig>().AssetImagePosition);
  picture.Initialize(std::move(file), _imageItem);
  co_await WaitUntil([this] { return _assetImageInitialized; });

  // A picture that is only viewed gets no palette, as nothing in it can be filled.
  if (!AssetImage::IsOnlyViewed()) Inject<UISymbolsPanel>().SetSymbols(picture.GetSymbols());
  if (TutorialManager::Activate()) _coroutineManager->StartRoutine(CoStartTutorial());
  _signalBus->Fire(PlayViewerTweenSignal{.Full = false});
  co_await Seconds(kTimeBeforeCoverLifts);
  Inject<UISplashScreen>().Hide(Guarded(this, &PictureLoader::OnCoverLifted), false);
}

Routine PictureLoader::CoStartTutorial() {
  AdsManager::SetBannerActive(false);
  co_await Seconds(kTimeBeforeTutorial);
  // Consumes the opening step of the tutorial, which moves the overlay to the first thing the
  // player must do. The result is not needed.
  Inject<TutorialManager>().CheckAction(GameEnums::TutorialAction::Initialize);
}

// For a picture that is only viewed, the scene stays at the partial tween and the banner is not
// switched on here.
void PictureLoader::OnCoverLifted() {
  if (AssetImage::IsOnlyViewed()) return;
  AdsManager::SetBannerActive(true);
  _signalBus->Fire(PlayViewerTweenSignal{.Full = true});
}

}  // namespace Kavento::Faceton
