#include "engine/audio/audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/injected.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/storage/format_error.h"

namespace Kavento {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kSoundsAtOnce = 16;
constexpr int kAnyChannel = -1;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;
constexpr int kCloseSource = 1;
/// After this long with nothing to play, the device closes, so that it no longer wakes to play silence.
constexpr double kQuietSecondsBeforeClosing = 3;

template <auto Free>
struct FreeWith {
  void operator()(auto* resource) const { Free(resource); }
};

using MusicStream = std::unique_ptr<Mix_Music, FreeWith<Mix_FreeMusic>>;
using Samples = std::unique_ptr<Mix_Chunk, FreeWith<Mix_FreeChunk>>;

SDL_RWops* SourceOf(const AudioClip& clip) {
  return SDL_RWFromConstMem(clip.Encoded.data(), static_cast<int>(clip.Encoded.size()));
}

/// The type is named so that a download never reaches the mixer's other decoders.
MusicStream OpenStream(const AudioClip& clip) {
  constexpr std::string_view kOggMark = "OggS";
  const std::string_view content(reinterpret_cast<const char*>(clip.Encoded.data()), clip.Encoded.size());
  const Mix_MusicType type = content.starts_with(kOggMark) ? MUS_OGG : MUS_WAV;
  return MusicStream(Mix_LoadMUSType_RW(SourceOf(clip), type, kCloseSource));
}

bool OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

/// The open device, and what has been decoded for it.
class AudioOutput::Mixer {
 public:
  Mixer() {
    // SDL would otherwise take over the signals by which the application is asked to quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!OpenDevice()) {
      Log::Warning(fmt::format("Playing without sound: {}", SDL_GetError()));
      SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
      const bool opened = OpenDevice();
      // The next mixer tries the device again.
      SDL_ResetHint(SDL_HINT_AUDIODRIVER);
      if (!opened) throw std::runtime_error(fmt::format("Cannot start the mixer: {}", SDL_GetError()));
    }
    Mix_AllocateChannels(kSoundsAtOnce);
  }

  ~Mixer() {
    _stream.reset();
    _decoded.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void PlaySound(const AudioClipRef& clip) {
    Samples& samples = _decoded[clip];
    if (!samples) samples.reset(Mix_LoadWAV_RW(SourceOf(*clip), kCloseSource));
    if (samples) Mix_PlayChannel(kAnyChannel, samples.get(), 0);
  }

  /// The stream reads from the clip, which the caller keeps until StopMusic.
  void PlayMusic(const AudioClip& clip) {
    _stream = OpenStream(clip);
    if (_stream) Mix_PlayMusic(_stream.get(), kForever);
  }

  void StopMusic() { _stream.reset(); }
  bool IsMusicPlaying() const { return Mix_PlayingMusic() && !Mix_PausedMusic(); }

  void Hold(bool isHeld) {
    if (isHeld) {
      Mix_PauseMusic();
      Mix_Pause(kAllChannels);
    } else {
      Mix_ResumeMusic();
      Mix_Resume(kAllChannels);
    }
  }

 private:
  MusicStream _stream;
  std::map<AudioClipRef, Samples> _decoded;
};

AudioOutput::AudioOutput() {
  if (Application* application = Injected<Application>()) {
    application->OnPause.Subscribe(this, &AudioOutput::SetInBackground);
    Runtime::Current().On(FramePhase::Input).Subscribe(this, &AudioOutput::CloseWhenQuiet);
  }
}

/// Sounds that are held stay, to go on where they stopped.
void AudioOutput::CloseWhenQuiet() {
  const bool isHeld = _isPaused || _isInBackground;
  if (_mixer && !_music && !isHeld && Time::Realtime() > _quietFrom + kQuietSecondsBeforeClosing) _mixer.reset();
}

AudioOutput::~AudioOutput() { StopMusic(); }

AudioOutput::Mixer& AudioOutput::OpenMixer(double seconds) {
  _quietFrom = std::max(_quietFrom, Time::Realtime() + seconds);
  if (!_mixer) _mixer = std::make_unique<Mixer>();
  return *_mixer;
}

AudioClipRef AudioOutput::LoadClip(const Path& file) {
  AudioClip clip{.Name = file.filename(), .Encoded = Files::Read(file)};
  OpenMixer();
  if (const MusicStream stream = OpenStream(clip)) clip.Length = static_cast<float>(Mix_MusicDuration(stream.get()));
  if (!(clip.Length > 0)) throw FormatError(fmt::format("{} holds no sound: {}", file.string(), SDL_GetError()));
  return std::make_shared<const AudioClip>(std::move(clip));
}

void AudioOutput::PlayOneShot(const AudioClipRef& clip) {
  if (!clip) return;
  OpenMixer(clip->Length).PlaySound(clip);
  OnPlayed.Raise(*clip);
}

void AudioOutput::PlayMusic(const AudioClipRef& clip) {
  if (!clip) return;
  OpenMixer().StopMusic();
  _music = clip;
  _mixer->PlayMusic(*_music);
  SetPaused(false);
  OnPlayed.Raise(*clip);
}

void AudioOutput::StopMusic() {
  if (_mixer) _mixer->StopMusic();
  _music = nullptr;
}

bool AudioOutput::IsMusicPlaying() const { return _mixer && _mixer->IsMusicPlaying(); }

void AudioOutput::SetPaused(bool isPaused) {
  _isPaused = isPaused;
  if (_mixer) _mixer->Hold(_isPaused || _isInBackground);
}

void AudioOutput::SetInBackground(bool isInBackground) {
  _isInBackground = isInBackground;
  SetPaused(_isPaused);
}

}  // namespace Kavento
