#pragma once

#include <filesystem>

#include "engine/core/injected.h"
#include "engine/core/types.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Kavento {
class CanvasGroup;
class Clipboard;
class ShareSheet;
class SignalBus;
}  // namespace Kavento

namespace Kavento::Faceton {

class FileManager;
class GameConfig;
class NativePopupManager;
class ScreenCaptureManager;
class ScreenshotCamera;
class UISharingButton;
class UIWatermarkElement;
class ViewerCameraManager;

/// What the share button does: it hands the picture to the share sheet as a JPEG with a watermark, and puts the hashtag
/// on the clipboard. It stands on the finish screen, and a share under way ends when that goes.
class PictureSharing : public Component {
 public:
  /// `hashtag` is the label that tells of the clipboard.
  PictureSharing(UISharingButton& button, UIWatermarkElement& watermark, CanvasGroup& hashtag);

  /// Ends a share under way and forgets the capture.
  void Reset();

 private:
  void Awake() override;
  void OnDisable() override { Reset(); }

  void OnNativeSharingClick();
  Routine CoShare();
  void CopyHashtag();
  /// Empty after a failure.
  Bytes CaptureJpeg();
  void Share(const std::filesystem::path& file);
  void AddShareAchivement();

  Injected<Clipboard> _clipboard;
  Injected<FileManager> _fileManager;
  Injected<GameConfig> _gameConfig;
  Injected<NativePopupManager> _nativePopupManager;
  Injected<ScreenCaptureManager> _screenCaptureManager;
  Injected<ScreenshotCamera> _screenshotCamera;
  Injected<ShareSheet> _shareSheet;
  Injected<SignalBus> _signalBus;
  Injected<ViewerCameraManager> _pinchZoom;

  Handle<UISharingButton> _button;
  Handle<UIWatermarkElement> _watermark;
  Handle<CanvasGroup> _hashtagCanvasGroup;

  RoutineHandle _clickShareCoroutine;
  Tween _hashtagFade;
  /// The picture as it is shared, made once for each opening of the screen.
  Bytes _jpeg;
  /// The picture that has been counted for the achievements.
  std::string _shareImageKey;
};

}  // namespace Kavento::Faceton
