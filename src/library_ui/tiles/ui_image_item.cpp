/*
 * Turns a picture's state into what its tile shows and what a tap on it does. SetItem binds the
 * item through the base class and refreshes the badges; the base calls LoadImage when it wants a
 * preview, and the answer returns as bytes through PreviewAnswer and SetImage or as a finished
 * texture through TextureAnswer. A tap passes from OnClick to SelectImage, which fills static
 * fields of RuntimeGameConfig before LoadViewer opens the picture. A long tap only marks the tile
 * as selected, and a later signal opens it.
 */
#include "library_ui/tiles/ui_image_item.h"

#include "ads/ads_manager.h"
#include "engagement/achievements/achievement_manager.h"
#include "engagement/events/game_events_manager.h"
#include "engine/core/signal_bus.h"
#include "engine/ui/canvas.h"
#include "library_ui/tiles/button_pointer.h"
#include "library_ui/unlock/ui_premium_image_banner.h"
#include "shell/config/game_config.h"
#include "shell/feedback/audio_manager.h"
#include "shell/feedback/native_popup_manager.h"
#include "shell/lifecycle/coroutine_manager.h"
#include "shell/network/internet_manager.h"
#include "shell/scenes/scene_loader.h"
#include "shell/signals/image_list_signals.h"
#include "shell/signals/sharing_signals.h"
#include "state/files/file_manager.h"
#include "state/runtime_game_config.h"
#include "toolkit/tweens/ui_tweeners.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::DevicePower;
using GameEnums::ImageColoringMode;

/// How wide a grown preview is, of the screen's width.
constexpr float kGrownShareOfScreen = 0.8f;

/// The largest previews have no coloured variant for finished pictures.
constexpr DevicePower kMaxPreviewQuality = DevicePower::MEDIUM;

bool AreUnstartedGrey(const GameConfig& config) {
  return config.GetRemoteConfigBooleanValue(GameEnums::RemoteConfigs::bw_preview);
}

}  // namespace

void UIImageItem::SetItem(const std::string& listType, const Item& item) {
  // A tile is given one item after another, and the exchange makes it subscribe with the first of
  // them alone.
  if (!std::exchange(_hearsSignals, true)) SubscribeSignals();
  // A restart chosen for the previous picture must not open the new one.
  _selected = false;
  // The base stores the model and the key that UpdateItem reads, so this has to come before it.
  UIImageLoadingItem::SetItem(listType, item);
  UpdateItem();
}

void UIImageItem::SelectImage(bool forceDisableAds) {
  RuntimeGameConfig::CategoryItemKey = GetListType();
  RuntimeGameConfig::DailyDate = Model()->DailyDate();
  if (_runtimeGameConfig->IsImageInCompleted(GetItemId())) {
    RuntimeGameConfig::ImageColoringMode =
        isBannerImage ? ImageColoringMode::Continue : ImageColoringMode::GenerateScreen;
    // Among finished pictures, ads are asked for only with one that a banner opens, and then only
    // if it is not locked and ads are not disabled.
    return LoadViewer(isBannerImage && !forceDisableAds && !Premium());
  }

  AudioManager::PlayOneShot(GameEnums::Sounds::Button);
  const bool isContinue = _runtimeGameConfig->IsImageWorkedOn(GetItemId());
  RuntimeGameConfig::ImageColoringMode = isContinue ? ImageColoringMode::Continue : ImageColoringMode::Coloring;
  // A picture already worked on opens even if it is locked. An untouched locked one goes to the
  // premium banner, unless forceDisableAds is true: then it opens with ads false.
  if (isContinue || forceDisableAds || !Premium()) {
    LoadViewer(!forceDisableAds);
  } else {
    OpenPaidBannerForStartColoringImage();
  }
}

bool UIImageItem::Premium() const { return RuntimeGameConfig::IsPremium(Model()); }

void UIImageItem::LoadViewer(bool ads) {
  // The preview is handed to the viewer if it has arrived; otherwise the viewer gets the key
  // alone.
  if (GetTexture()) {
    _sceneLoader->LoadViewer(GetItemId(), ads, _image, GetListType());
  } else {
    _sceneLoader->LoadViewer(GetItemId(), ads, GetListType());
  }
}

void UIImageItem::OpenPaidBannerForStartColoringImage() {
  // A list that is refilled during the video gives this tile another picture.
  const auto open = [tile = Handle<UIImageItem>(this), key = GetItemId(), listType = GetListType()] {
    // The handle tells whether the tile still exists, and IsShowing whether it is enabled and
    // holds the same key. If not, the captured key and list type open the picture that the player
    // chose.
    if (tile && tile->IsShowing(key)) return tile->LoadViewer(false);
    Inject<SceneLoader>().LoadViewer(key, false, listType);
  };
  _premiumImageBanner->OpenBanner(GetItemId(), *Model(), true, open, [] { AdsManager::SetBannerActive(true); });
}

void UIImageItem::SetPremium(bool premium) { _videoImage->SetActive(premium); }

void UIImageItem::UpdateItem() {
  const std::string& key = GetItemId();
  const bool isCompleted = _runtimeGameConfig->IsImageInCompleted(key);
  _hotBadgeImage->SetActive(Model()->IsHot);
  // Hot takes precedence, so a picture that is both hot and new shows one badge.
  _newBadgeImage->SetActive(Model()->IsNew && !Model()->IsHot);
  _doneImage->SetActive(isCompleted);
  _specialBadgeImage->SetActive(!isCompleted && _runtimeGameConfig->IsAreasImage(key));
  _image->SetGray(AreUnstartedGrey(*_gameConfig) && !isCompleted && !_runtimeGameConfig->IsImageInprogress(key));
  if (_idText) _idText->SetText(key);
  SetPremium(Premium());
  UpdateRewardBadges();
}

void UIImageItem::Start() { StartRoutine(CoAnnounceFirstShow()); }

bool UIImageItem::LoadImage() {
  if (!Model()) return false;
  // _caching starts as false only in a tile built with CachesPicture, so the picture is requested
  // once, for the first model, and not for those that follow.
  if (!std::exchange(_caching, true)) _fileManager->CacheImageAsset(Model()->Asset());
  // A device rated above MEDIUM still asks for MEDIUM.
  const DevicePower quality = std::clamp(_gameConfig->GetDevicePower(), DevicePower::LOW, kMaxPreviewQuality);
  if (LoadOwnScreenshot(quality)) return true;

  // GetTextureId and SetImage read this when the file comes, so it is set before the request goes
  // out.
  _loadPreviewQuality = quality;
  // With this setting the preview of the finished picture is loaded, and UpdateItem shows it grey
  // as long as the picture is neither completed nor in progress.
  if (AreUnstartedGrey(*_gameConfig)) {
    _fileManager->LoadCompletedScreenshotFile(GetItemId(), Model()->GetCompletedScreenshot(quality), PreviewAnswer(),
                                              TextureAnswer());
  } else {
    _fileManager->LoadScreenshotFile(GetItemId(), Model()->GetScreenshot(quality), false, PreviewAnswer(),
                                     TextureAnswer());
  }
  return true;
}

std::string UIImageItem::GetTextureId() const { return Model()->GetScreenshot(_loadPreviewQuality); }

// Format and size differ between the player's screenshot and a general preview. PreviewAnswer sets
// _userScreenshot before it passes the bytes on, so the right pair is chosen here.
void UIImageItem::SetImage(Bytes file) {
  Decode(std::move(file), _gameConfig->GetScreenshotsImageFormat(_userScreenshot),
         _gameConfig->GetScreenshotsResolution(_loadPreviewQuality, _userScreenshot));
}

void UIImageItem::SetDraging(bool draging) { _buttonPointer->SetDraging(draging); }

/// The player's screenshot is drawn again from the saved progress. Meanwhile the tile shows what it would without one.
void UIImageItem::OnPreviewDamaged() {
  if (!_userScreenshot) return UIImageLoadingItemBase::OnPreviewDamaged();
  // ReloadTexture runs LoadImage again, so the file has to be marked before that.
  _fileManager->SetScreenshotDamaged(GetTextureId());
  ReloadTexture();
}

void UIImageItem::SubscribeSignals() {
  _signalBus->Subscribe<OnSharingZoomoutSignal>(this, &UIImageItem::OnZoomOut);
  _signalBus->Subscribe<ContinueColoringImageSignal>(
      this, [this](const ContinueColoringImageSignal& signal) { OnContinueColoringImage(signal.Continue); });
  _signalBus->Subscribe<ProgressImageUpdateSignal>(this, [this](const ProgressImageUpdateSignal& signal) {
    if (IsShowing(signal.ImageId)) UpdateItem();
  });
  _signalBus->Subscribe<ScreenshotImageUpdateSignal>(this, [this](const ScreenshotImageUpdateSignal& signal) {
    // A disabled tile reacts too: it drops the bytes it may be holding, and loads again once it is
    // enabled.
    if (signal.ImageId == GetItemId()) ReloadTexture();
  });
}

// At most one of the three reward badges shows. An achievement is asked about first, then an
// event, and the plain bonus badge is left for manually unlocked pictures that come from neither.
void UIImageItem::UpdateRewardBadges() {
  const std::string& key = GetItemId();
  const bool isBonus = _runtimeGameConfig->IsManualUnlocked(key);
  const bool isFromAchievement = isBonus && RuntimeGameConfig::AchievementManager->IsBonusImageFromAchievement(key);
  const bool isFromEvent = isBonus && !isFromAchievement && GameEventsManager::Instance->IsGameEventRewardPicture(key);
  _achievementImageBadge->SetActive(isFromAchievement);
  _gameEventImageBadge->SetActive(isFromEvent);
  _bonusImage->SetActive(isBonus && !isFromAchievement && !isFromEvent);
}

// False sends LoadImage on to the general preview. A completed picture takes its answer from the
// first branch alone and does not fall back to its progress screenshot.
bool UIImageItem::LoadOwnScreenshot(DevicePower quality) {
  const std::string& key = GetItemId();
  if (_runtimeGameConfig->IsImageInCompleted(key)) {
    return _fileManager->LoadCompletedScreenshotFile(key, *Model(), quality, PreviewAnswer(), TextureAnswer(),
                                                     _loadPreviewQuality);
  }
  std::string file;
  return _runtimeGameConfig->IsImageWorkedOn(key) &&
         _fileManager->LoadScreenshotFile(key, *Model(), quality, false, PreviewAnswer(), TextureAnswer(),
                                          _loadPreviewQuality, file);
}

FileManager::PreviewCallback UIImageItem::PreviewAnswer() {
  // BytesAnswer is made now, while its request is current, so it can drop a file that was asked
  // for before a reload even though the key is the same. The flag is set first because the answer
  // may go straight into SetImage.
  return Guarded(this, [this, answer = BytesAnswer()](const std::string& key, Bytes file, bool isUsers) {
    if (key == GetItemId()) _userScreenshot = isUsers;
    answer(std::move(file));
  });
}

bool UIImageItem::TakesTaps() const { return _active && Model() && !_sceneLoader->IsWaitingForAds(); }

void UIImageItem::OnClick() {
  if (!TakesTaps()) return;
  // Without a connection a tap still works for a picture whose file is already on the device.
  if (!InternetManager::CheckInternetConnection() &&
      !_fileManager->CheckAssetFileIsExistOnLocalStorage(Model()->Asset())) {
    return _nativePopupManager->ShowPopup(LocalizationKey::error_message_title, LocalizationKey::error_message_cantload,
                                          LocalizationKey::ok);
  }
  // If the tap ends at the premium banner and not in the viewer, the last callback passed to
  // OpenBanner turns the ad banner on again.
  AdsManager::SetBannerActive(false);
  SelectImage(false);
}

void UIImageItem::OnLongClick() {
  if (!TakesTaps()) return;
  const auto onAnswer = [this, key = GetItemId()](bool restart) {
    // The tile may have been given another picture while the dialog was open; the answer then no
    // longer concerns it.
    if (!restart || key != GetItemId()) return;
    _selected = true;
    RuntimeGameConfig::StartGameState = "restart";
  };
  _signalBus->Fire(ShowWorkDialog{GetItemId(), Guarded(this, onAnswer)});
}

void UIImageItem::OnContinueColoringImage(bool isContinue) {
  // The signal reaches each subscribed tile, and only the one marked by the dialog acts. Clearing
  // the mark here keeps a second signal from opening the picture again.
  if (!std::exchange(_selected, false)) return;
  RuntimeGameConfig::ImageColoringMode = isContinue ? ImageColoringMode::Continue : ImageColoringMode::Restart;
  LoadViewer(!Premium());
}

void UIImageItem::OnZoomOut() {
  if (!std::exchange(_selected, false)) return;
  if (Premium()) SetPremium(true);
  if (_imageScaleTweener) _imageScaleTweener->Play(false, &Inject<CoroutineManager>());
}

Routine UIImageItem::CoAnnounceFirstShow() {
  co_await NextFrame();
  const auto* const canvas = Owner().GetComponentInParent<Canvas>();
  if (canvas && _imageScaleTweener) {
    // On a canvas 1080 wide, a tile of 484 gets 0.8 * 1080 - 484 = 380.
    const float growth = kGrownShareOfScreen * canvas->Transform().Size().x - Transform().Size().x;
    _imageScaleTweener->SetFinishValue(Vec2(growth));
  }
  // A tile that has no item yet announces nothing.
  if (!GetItemId().empty()) _signalBus->Fire(OnUIImageEnableSignal{GetItemId()});
}

}  // namespace Kavento::Faceton
