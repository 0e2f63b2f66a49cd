#pragma once

#include <map>

#include "engine/audio/audio_clip.h"
#include "engine/core/service.h"
#include "state/game_enums.h"

namespace Kavento {
class AudioOutput;
class SignalBus;
}  // namespace Kavento

namespace Kavento::Faceton {

class GameConfig;
class RuntimeGameConfig;

/// Plays the interface's sounds and the music, as far as the player's settings allow. One lives for the whole process.
class AudioManager : public Service, public IInitializable, public IDisposable {
 public:
  static inline Handle<AudioManager> Instance;

  /// A sound does not start again before its last play has ended; different sounds overlap.
  static void PlayOneShot(GameEnums::Sounds sound);
  static void Pause();
  static void UnPause();

  void Initialize() override { Instance = this; }
  void Dispose() override { StopAudio(); }

  void LocalPlayOneShot(GameEnums::Sounds sound);
  void PlayOneShot(const AudioClipRef& clip);

  /// Fires OnPlayAudioClipSignal even while music is switched off.
  void PlayAudio(const AudioClipRef& clip);
  /// False, and no signal, when that clip is not the current one.
  bool StopAudio(const AudioClipRef& clip);
  void StopAudio();

 private:
  const AudioClipRef& ClipOf(GameEnums::Sounds sound);

  Injected<AudioOutput> _audioSource;
  Injected<GameConfig> _gameConfig;
  Injected<RuntimeGameConfig> _runtimeGameConfig;
  Injected<SignalBus> _signalBus;
  AudioClipRef _music;
  std::map<GameEnums::Sounds, AudioClipRef> _clips;
  /// When each sound's last play ends, in unscaled time.
  std::map<GameEnums::Sounds, double> _currentSounds;
};

}  // namespace Kavento::Faceton
