/*
 * Presents the picture unlocked last, either shortly after the scene starts or when a
 * CheckUnlockedImageSignal asks for the window. Both ways meet in CheckUnlockedImage, which takes
 * the key out of the static LastUnlockImage, so one unlock is announced at most once. The button
 * leads to the bonus list and closes the banner.
 */
#include "shell/popups/ui_hidden_image_banner.h"

#include "library_ui/dialogs/dialog_preview.h"
#include "shell/config/game_config.h"
#include "shell/feedback/audio_manager.h"
#include "shell/signals/main_menu_signals.h"
#include "state/runtime_game_config.h"

namespace Kavento::Faceton {

void UIHiddenImageBanner::Awake() {
  UIScrollSnapBanner::Awake();
  _coloredButton->OnClick.Subscribe(this, &UIHiddenImageBanner::OnColoredClick);
  _signalBus->Subscribe<CheckUnlockedImageSignal>(this, [this](const CheckUnlockedImageSignal& signal) {
    if (signal.ShowUnlockWindow) CheckUnlockedImage();
  });
}

Routine UIHiddenImageBanner::FirstFrameCoroutine() {
  co_await UIScrollSnapBanner::FirstFrameCoroutine();
  co_await NextFrame();
  CheckUnlockedImage();
}

void UIHiddenImageBanner::OnSelectionChangeEnd(int page) {
  // The preview is let go once the closed page is reached, not in CloseBanner, so the picture
  // stays while the banner moves away.
  if (page == _closedPage) _preview->Release();
  UIScrollSnapBanner::OnSelectionChangeEnd(page);
}

void UIHiddenImageBanner::CheckUnlockedImage() {
  // The key is emptied before the checks, so a picture that is unknown or already worked on is
  // dropped and not tried again.
  const std::string key = std::exchange(RuntimeGameConfig::LastUnlockImage, {});
  const std::shared_ptr<ImageModel> image = _runtimeGameConfig->Images()->GetImage(key);
  if (!image || _runtimeGameConfig->IsImageWorkedOn(key)) return;

  _premiumImageText->SetActive(RuntimeGameConfig::IsPremium(image));
  _hiddenImageText->SetActive(!RuntimeGameConfig::IsPremium(image));
  if (_gameConfig->GetRemoteConfigBooleanValue(GameEnums::RemoteConfigs::bw_preview)) {
    _preview->LoadGrayscale(*image, GameEnums::DevicePower::LOW);
  } else {
    _preview->Load(*image, GameEnums::DevicePower::LOW);
  }
  OpenBanner();
}

void UIHiddenImageBanner::OnColoredClick() {
  AudioManager::PlayOneShot(GameEnums::Sounds::Button);
  _signalBus->Fire(OpenMainTabPageSignal{.TabId = GameEnums::MainMenuTabs::Library,
                                         .CategoryId = EnumName(GameEnums::ImageListMode::Bonuses),
                                         .ToListEnd = true});
  CloseBanner();
}

}  // namespace Kavento::Faceton
