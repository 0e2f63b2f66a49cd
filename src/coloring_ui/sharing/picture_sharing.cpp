/*
 * Takes a tap on the share button all the way to the share sheet. One coroutine waits for the
 * finish animation, copies the hashtag, captures and watermarks the picture, saves it as a file
 * and shares that, or shows a popup if there is no file. The JPEG is kept between taps, so a
 * second share skips the capture. Reset stops the coroutine and clears what it leaves behind, and
 * it runs whenever the component is disabled.
 */
#include "coloring_ui/sharing/picture_sharing.h"

#include "coloring/camera/viewer_camera_manager.h"
#include "coloring_ui/capture/screen_capture_manager.h"
#include "coloring_ui/capture/screenshot_camera.h"
#include "coloring_ui/finish/ui_win_menu.h"
#include "coloring_ui/sharing/ui_sharing_button.h"
#include "coloring_ui/sharing/ui_watermark_element.h"
#include "engagement/achievements/achievement_manager.h"
#include "engine/core/reply.h"
#include "engine/core/signal_bus.h"
#include "engine/render/camera.h"
#include "engine/render/image_codec.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"
#include "platform/clipboard.h"
#include "platform/share_sheet.h"
#include "services/analytics/analytics_manager.h"
#include "shell/config/game_config.h"
#include "shell/debug/debug_manager.h"
#include "shell/feedback/audio_manager.h"
#include "shell/feedback/native_popup_manager.h"
#include "shell/localization/localization_manager.h"
#include "shell/signals/popup_signals.h"
#include "shell/signals/viewer_signals.h"
#include "state/files/file_manager.h"
#include "state/runtime_game_config.h"
#include "toolkit/theme/theme.h"

namespace Kavento::Faceton {
namespace {

/// Lets the spinner show before the capture holds up a frame.
constexpr float kCaptureDelay = 0.2f;
constexpr float kHashtagShowTime = 3;
constexpr int kJpegQuality = 100;

WaitUntil ReplayEnded() {
  return WaitUntil([] { return !UIWinMenu::CurrentShowingFinishAnimation; });
}

}  // namespace

PictureSharing::PictureSharing(UISharingButton& button, UIWatermarkElement& watermark, CanvasGroup& hashtag)
    : _button(button), _watermark(watermark), _hashtagCanvasGroup(hashtag) {}

void PictureSharing::Reset() {
  // The coroutine goes first, so that it can't start the spinner or the fade again. It may stop at
  // any wait, hence the cleanup of label and button here.
  _clickShareCoroutine.Stop();
  // A fade still running would overwrite the alpha set next.
  _hashtagFade.Kill();
  _hashtagCanvasGroup->SetAlpha(0);
  _button->StopLoading();
  // Without this the next opening would share the previous capture.
  _jpeg = {};
}

void PictureSharing::Awake() { _button->OnClick().Subscribe(this, &PictureSharing::OnNativeSharingClick); }

void PictureSharing::OnNativeSharingClick() {
  // A tap during a running share is ignored, so two captures can't overlap.
  if (!_clickShareCoroutine) _clickShareCoroutine = StartRoutine(CoShare());
}

Routine PictureSharing::CoShare() {
  AudioManager::PlayOneShot(GameEnums::Sounds::Button);
  AnalyticsManager::WinScreenAction("share");
  co_await ReplayEnded();
  CopyHashtag();
  _button->PlayLoading();
  co_await Seconds(kCaptureDelay);
  // Asked again because an animation may have begun during the delay, and the capture must not
  // catch it halfway.
  co_await ReplayEnded();

  if (_jpeg.empty()) _jpeg = CaptureJpeg();
  std::optional<std::filesystem::path> file;
  // An empty JPEG leaves `file` unset, so a failed capture and a failed save end in the same
  // popup.
  if (!_jpeg.empty()) {
    Reply<std::optional<std::filesystem::path>> saved;
    _fileManager->SaveScreenshot(RuntimeGameConfig::ImageItemKey + ".jpg", _jpeg, saved.Callback());
    // Suspends the coroutine until the file manager answers through the callback.
    file = co_await saved;
  }
  _button->StopLoading();
  if (file) {
    Share(*file);
  } else {
    _nativePopupManager->ShowPopup("error_sharing_title", "error_sharing_text", true);
  }
}

void PictureSharing::CopyHashtag() {
  _clipboard->SetText(_gameConfig->GetRemoteConfigValue(GameEnums::RemoteConfigs::hashtag));
  // A second share within the label's time would otherwise have two sequences changing the same
  // alpha.
  _hashtagFade.Kill();
  _hashtagFade = Sequence(this)
                     .Append(TweenFade(*_hashtagCanvasGroup, 1, Theme::kFadeTime))
                     .AppendInterval(kHashtagShowTime)
                     .Append(TweenFade(*_hashtagCanvasGroup, 0, Theme::kFadeTime));
}

Bytes PictureSharing::CaptureJpeg() {
  // The capture is taken at zoom 1, whatever zoom the player has chosen.
  _signalBus->Fire(CameraZoomSignal{.ZoomCoef = 1, .Force = true});
  const std::shared_ptr<Texture> capture = _screenCaptureManager->OnScreenCaptureFromCamera(
      GameConfig::UserScreenshotsResolution(), TextureFormat::RGB24, _screenshotCamera->Camera);
  // Sent before the null check, so that the viewer camera's zoom is applied again after a failed
  // capture too.
  _signalBus->Fire(CameraZoomSignal{.ZoomCoef = _pinchZoom->ZoomCoef(), .Force = true});
  if (!capture) return {};
  try {
    Bitmap picture = capture->GetPixels();
    _watermark->AddWatermark(picture);
    return EncodeJpeg(picture, kJpegQuality);
  } catch (const std::exception& exception) {
    DebugManager::LogException(exception);
    // An exception while reading, blending or encoding is logged and becomes empty bytes, which
    // CoShare treats as a failure.
    return {};
  }
}

void PictureSharing::Share(const std::filesystem::path& file) {
  // Set only now that the sheet is sure to come, as its return is what clears the flag.
  RuntimeGameConfig::SkipRestart = true;
  _shareSheet->Share({.Text = LocalizationManager::ProcessResult(LocalizationManager::GetValue("sharing_text_new")),
                      .Subject = LocalizationManager::GetValue("sharing_subject"),
                      .File = file});
  AddShareAchivement();
}

void PictureSharing::AddShareAchivement() {
  // Stores the current key and compares the one before it, so only repeats in a row are skipped:
  // sharing A, A, B, A counts three times. Reset keeps the key, so reopening the screen doesn't
  // count the same picture again.
  if (std::exchange(_shareImageKey, RuntimeGameConfig::ImageItemKey) == RuntimeGameConfig::ImageItemKey) return;
  RuntimeGameConfig::AchievementManager->ProgressUpAllTiers(GameEnums::AchievementType::Beginer_SharePictures);
  _signalBus->Fire<ShowAchievementToastSignal>();
}

}  // namespace Kavento::Faceton
