/*
 * Runs one track row as a small state machine. SetStatus is the single way in: entering Plaing
 * loads or plays the clip, leaving it stops the clip, and ShowStatus then redraws the row. The
 * static RuntimeGameConfig::MusicItemKey is shared by the rows and names the chosen track; a load
 * that ends late is checked against it. SetItem has to run first, since the other methods read the
 * key and the model.
 */
#include "coloring_ui/music/ui_music_item.h"

#include "engine/core/signal_bus.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "services/analytics/analytics_manager.h"
#include "shell/feedback/audio_manager.h"
#include "shell/feedback/native_popup_manager.h"
#include "shell/localization/localization_manager.h"
#include "shell/signals/audio_signals.h"
#include "state/files/file_manager.h"
#include "state/runtime_game_config.h"
#include "toolkit/theme/theme.h"
#include "toolkit/widgets/ui_loading.h"

namespace Kavento::Faceton {

void UIMusicItem::SetItem(std::string key, std::shared_ptr<MusicsModel::MusicModel> model, bool first) {
  _key = std::move(key);
  _model = std::move(model);
  Owner().SetName(_key);
  _lineRenderer->SetActive(!first);
  _playButton->OnClick.Subscribe(this, &UIMusicItem::OnPlayClick);
  // Pausing is just a fresh look at the unlocked tracks: it takes the row from Plaing back to
  // Unlocked, and SetStatus stops the sound on the way.
  _pauseButton->OnClick.Subscribe(this, &UIMusicItem::CheckStatus);
  _signalBus->Subscribe<OnPlayAudioClipSignal>(this, &UIMusicItem::OnPlayAudioClip);
  CheckStatus();
  _fileManager->LoadMusicTexture(_model->Image, _model->Image, Guarded(_iconImage.Get(), &RawImage::SetTexture));
}

std::string UIMusicItem::TrackName() const { return LocalizationManager::GetValue(_model->Localization); }

std::shared_ptr<const Texture> UIMusicItem::GetImage() const { return _iconImage->GetTexture(); }

void UIMusicItem::SetStatus(Status status) {
  // Playing can start from Unlocked only, so a row that is Locked, or still None, ignores the
  // request.
  if (status == _currentStatus || (status == Status::Plaing && _currentStatus != Status::Unlocked)) return;
  // The new status is stored before Stop or LoadForPlay runs. If either of them changes the status
  // again, ShowStatus still draws the latest one, because it reads the field and not the argument.
  if (std::exchange(_currentStatus, status) == Status::Plaing) Stop();
  if (status == Status::Plaing) LoadForPlay();
  ShowStatus();
}

void UIMusicItem::CheckStatus() {
  SetStatus(_runtimeGameConfig->UnlockedMusics().contains(_key) ? Status::Unlocked : Status::Locked);
}

void UIMusicItem::ShowStatus() {
  const bool isLocked = _currentStatus == Status::Locked;
  const bool isPlaying = _currentStatus == Status::Plaing;
  _nameText->SetText(isLocked ? LocalizationManager::GetValue(LocalizationKey::locked) : TrackName());
  _nameText->SetColor(isLocked ? Theme::kDisabled : isPlaying ? Theme::kOnAccentTint : Theme::kInk);
  _lockIcon->SetActive(isLocked);
  _background->SetEnabled(isPlaying);
  _playButton->Owner().SetActive(_currentStatus == Status::Unlocked);
  // A playing row without a clip is still loading, so exactly one of the pause button and the
  // spinner shows while it plays.
  _pauseButton->Owner().SetActive(isPlaying && _audioClip);
  _loadingTweener->Owner().SetActive(isPlaying && !_audioClip);
}

void UIMusicItem::OnPlayClick() {
  AnalyticsManager::PlayMusic(_key);
  SetStatus(Status::Plaing);
}

void UIMusicItem::LoadForPlay() {
  RuntimeGameConfig::MusicItemKey = _key;
  if (_audioClip) return _audioManager->PlayAudio(_audioClip);
  _fileManager->LoadAudio(_model->Sound, Guarded(this, &UIMusicItem::OnAudioLoaded));
}

void UIMusicItem::OnAudioLoaded(AudioClipRef clip) {
  // On failure CheckStatus leaves Plaing, and Stop then clears the chosen key if it is still this
  // row's.
  if (!clip) {
    _nativePopupManager->ShowPopup(LocalizationKey::error_message_title, LocalizationKey::error_message_cantload,
                                   LocalizationKey::ok);
    return CheckStatus();
  }
  // Tapping play, pause and play again before the file arrives starts two loads. The first clip to
  // arrive is kept and the second is dropped.
  if (_audioClip) return;
  // Kept even when the track is no longer wanted, so that the next tap plays without loading.
  _audioClip = std::move(clip);
  // The player may have chosen another track meanwhile, whose file is still on its way.
  if (RuntimeGameConfig::MusicItemKey != _key) return CheckStatus();
  ShowStatus();
  _audioManager->PlayAudio(_audioClip);
}

void UIMusicItem::Stop() {
  if (_audioClip) _audioManager->StopAudio(_audioClip);
  // When another row has already put its own key here, that choice must survive this row's
  // stopping.
  if (RuntimeGameConfig::MusicItemKey == _key) RuntimeGameConfig::MusicItemKey.clear();
}

void UIMusicItem::OnPlayAudioClip(const OnPlayAudioClipSignal& signal) {
  // Another clip has started, so this row gives way. A row that is still loading has a null clip
  // and gives way to any real one.
  if (_currentStatus == Status::Plaing && signal.Clip != _audioClip) CheckStatus();
}

}  // namespace Kavento::Faceton
