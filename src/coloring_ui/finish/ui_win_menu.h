#pragma once

#include "engine/core/injected.h"
#include "engine/core/service.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "state/game_enums.h"

namespace Kavento {
class Button;
class CanvasGroup;
class Image;
class ParticleGraphic;
class SignalBus;
class Text;
}  // namespace Kavento

namespace Kavento::Faceton {

class BackButtonManager;
class GameConfig;
class GameEventsManager;
class PictureSharing;
class RuntimeGameConfig;
class UIBlackoutImage;
class UIGameEventWinProgress;
class UIImageItemHintAnim;
class UIPremiumImageBanner;
class UIWatermarkElement;
class UIWinMenuBottomPart;
class UIWinPicture;
class ViewerCameraManager;
struct ShowWinMenuSignal;

/// The finish screen: the picture in a frame, and what can be done next. It opens on ShowWinMenuSignal. The colouring
/// scene's container answers with it.
class UIWinMenu : public Component, public IInitializable {
 public:
  static inline bool IsOpened = false;
  /// The colouring replay is playing. The replay sets it, and this screen clears it.
  static inline bool CurrentShowingFinishAnimation = false;

  /// A root canvas, over the colouring screen's controls and under the dialogs.
  static UIWinMenu& Build();

  void Initialize() override;
  void Open(const ShowWinMenuSignal& signal);
  /// While it arrives and during a replay, the buttons that lead away are deaf.
  bool IsBlocked() const { return _backBlock; }

 private:
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  void BuildHeader(GameObject& column);
  void BuildPicture(GameObject& column);
  void BuildSheet(GameObject& column);

  void ShowStatus();
  void ShowEventProgress();
  void ShowSuggestions();
  Routine CoOpen(bool afterWinAnim);
  void ShowContent(bool afterWinAnim);
  void FinishOpening();
  void Close();

  bool IsEventPicture() const;
  bool IsEventPictureJustCompleted() const;
  bool CanReplay() const;

  Routine CoListenToBackKey();
  void ListenToBackKey();
  void OnBackButtonClick();
  void OnBack();
  void OnRestartClick();
  void Restart();
  void OnReplayClick();
  Routine CoBlockForReplay();
  void GoToLibrary(const std::string& reportedAction);

  Injected<BackButtonManager> _backButtonManager;
  Injected<GameConfig> _gameConfig;
  Injected<GameEventsManager> _gameEventsManager;
  Injected<RuntimeGameConfig> _runtimeGameConfig;
  Injected<SignalBus> _signalBus;
  Injected<UIBlackoutImage> _blur;
  Injected<UIPremiumImageBanner> _premiumImageBanner;
  Injected<ViewerCameraManager> _pinchZoom;

  Handle<Image> _backgroundImage;
  Handle<ParticleGraphic> _confetti;
  Handle<CanvasGroup> _header;
  Handle<Button> _closeButton;
  Handle<Text> _titleText;

  Handle<UIWinPicture> _picture;
  /// The whole picture; its icon shows only when a replay can be had.
  Handle<Button> _replayButton;
  Handle<GameObject> _replayIcon;
  Handle<GameObject> _premiumImage;
  Handle<UIWatermarkElement> _watermark;

  /// The sheet with the buttons, which slides or fades in.
  Handle<CanvasGroup> _content;
  Handle<UIGameEventWinProgress> _gameEventProgressPanel;
  Handle<Button> _restartButton;
  Handle<PictureSharing> _sharing;
  Handle<UIWinMenuBottomPart> _bottomPart;
  Handle<Button> _goToLibraryButton;
  Handle<UIImageItemHintAnim> _goToLibraryHintAnim;
  Handle<Image> _whiteForeground;

  /// Owns this screen's entry on the back key's stack.
  Object _backObject;
  GameEnums::SharingMenuStatus _currentStatus{};
  bool _backBlock = false;
  bool _canShowBanner = false;
  Tween _motion;
};

}  // namespace Kavento::Faceton
