/*
 * Plays short sounds and one piece of music through a single audio source, as far as the settings
 * allow. The static calls go to Instance and do nothing without one. Clips are loaded at their
 * first use and kept by sound, while `_music` decides whether pausing and stopping apply.
 */
#include "shell/feedback/audio_manager.h"

#include "engine/audio/audio_output.h"
#include "engine/core/clock.h"
#include "engine/core/signal_bus.h"
#include "engine/storage/folders.h"
#include "shell/config/game_config.h"
#include "shell/debug/debug_manager.h"
#include "shell/signals/audio_signals.h"
#include "state/runtime_game_config.h"

namespace Kavento::Faceton {

void AudioManager::PlayOneShot(GameEnums::Sounds sound) {
  if (Instance) Instance->LocalPlayOneShot(sound);
}

void AudioManager::Pause() {
  if (Instance && Instance->_music) Instance->_audioSource->Pause();
}

void AudioManager::UnPause() {
  if (Instance && Instance->_music) Instance->_audioSource->UnPause();
}

void AudioManager::LocalPlayOneShot(GameEnums::Sounds sound) {
  const AudioClipRef& clip = ClipOf(sound);
  if (!clip) return;
  const auto playing = _currentSounds.find(sound);
  // The table holds the time at which each sound ends, so a sound does not overlap itself: one of
  // 0.5 seconds started at 10.0 is ignored up to 10.5.
  if (playing != _currentSounds.end() && playing->second >= Time::UnscaledNow()) return;
  _currentSounds[sound] = Time::UnscaledNow() + clip->Length;
  PlayOneShot(clip);
}

void AudioManager::PlayOneShot(const AudioClipRef& clip) {
  if (_runtimeGameConfig->Settings()->Sounds) _audioSource->PlayOneShot(clip);
}

void AudioManager::PlayAudio(const AudioClipRef& clip) {
  if (!clip) return;
  if (_runtimeGameConfig->Settings()->Musics) {
    _music = clip;
    _audioSource->PlayMusic(clip);
  }
  // Fired even when music is switched off in the settings.
  _signalBus->Fire(OnPlayAudioClipSignal{clip});
}

bool AudioManager::StopAudio(const AudioClipRef& clip) {
  // A late request to stop an earlier clip leaves the current one playing.
  if (clip != _music) return false;
  _audioSource->StopMusic();
  _signalBus->Fire(OnStopAudioClipSignal{clip});
  return true;
}

void AudioManager::StopAudio() {
  // Clears the clip as it tests it, so a second call does nothing. Unlike the overload above, this
  // fires no signal.
  if (std::exchange(_music, nullptr)) _audioSource->StopMusic();
}

const AudioClipRef& AudioManager::ClipOf(GameEnums::Sounds sound) {
  // The empty entry is stored before loading, so a sound without a file, or one that failed to
  // load, stays silent and is not tried again.
  const auto [entry, isFirstUse] = _clips.try_emplace(sound);
  const std::string file = isFirstUse ? _gameConfig->Sounds.GetValueOrDefault(sound) : "";
  try {
    if (!file.empty()) entry->second = _audioSource->LoadClip(Inject<Folders>().Assets / file);
  } catch (const std::exception& exception) {
    DebugManager::LogException(exception);
  }
  return entry->second;
}

}  // namespace Kavento::Faceton
