#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/storage/files.h"

namespace Kavento {

class LazyLibrary;

/// SDL_mixer, which is opened ahead of the first sound. Without it the output plays nothing, and says why once.
LazyLibrary& MixerLibrary();

/// One piece of looping music, and any number of sounds over it. Without an audio device it does all the same in
/// silence. Bound in the process container; main thread only. Playing a null clip does nothing. The device is opened
/// for the first sound and closed a while after the last one, unless there is music or the sounds are held.
class AudioOutput : public Object {
 public:
  /// Falls silent while the application, if there is one, is in the background.
  AudioOutput();
  ~AudioOutput() override;

  /// Reads a WAV or Ogg Vorbis file. Throws FileError, or FormatError when it holds neither. Without the mixer's
  /// library the clip is kept undecoded, of no length.
  AudioClipRef LoadClip(const Path& file);

  void PlayOneShot(const AudioClipRef& clip);
  /// From its start, in place of any other music.
  void PlayMusic(const AudioClipRef& clip);
  void StopMusic();
  /// Null when none plays or is paused.
  const AudioClipRef& Music() const { return _music; }

  /// Holds the music and the sounds under way, until UnPause or the next PlayMusic.
  void Pause() { SetPaused(true); }
  void UnPause() { SetPaused(false); }
  bool IsMusicPlaying() const;

  /// Raised for every sound and piece of music that starts.
  Event<AudioClip> OnPlayed;

 private:
  class Mixer;

  void SetPaused(bool isPaused);
  void SetInBackground(bool isInBackground);
  /// For something that sounds for that long from now. Null without the mixer's library.
  Mixer* OpenMixer(double seconds = 0);
  void CloseWhenQuiet();

  /// Opened at its first use.
  std::unique_ptr<Mixer> _mixer;
  AudioClipRef _music;
  bool _isPaused = false;
  bool _isInBackground = false;
  double _quietFrom = 0;
  bool _isToldSilent = false;
};

}  // namespace Kavento
