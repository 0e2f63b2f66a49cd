/*
 * Plays clips through SDL_mixer, whose functions are looked up in a library at run time.
 * AudioOutput keeps what should be heard: the music, the two reasons to hold it, and the time
 * until which sounds last. Its Mixer exists only while the device is open and owns everything
 * decoded. Requests to load or play go through OpenMixer, which creates the Mixer when needed, and
 * CloseWhenQuiet drops it again. Encoded bytes are not copied for the music stream, so a stream
 * must be released before its clip.
 */
#include "engine/audio/audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/injected.h"
#include "engine/core/log.h"
#include "engine/core/shared_library.h"
#include "engine/scene/runtime.h"
#include "engine/storage/format_error.h"

namespace Kavento {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
// A sound that finds all of these channels busy is dropped.
constexpr int kSoundsAtOnce = 16;
constexpr int kAnyChannel = -1;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;
// Makes the mixer free the SDL_RWops it is given, even when loading fails, so SourceOf's result
// needs no owner here.
constexpr int kCloseSource = 1;
/// After this long with nothing to play, the device closes, so that it no longer wakes to play silence.
constexpr double kQuietSecondsBeforeClosing = 3;

// Taking the types from the SDL_mixer header keeps the signatures in step with it. A new mixer
// call needs a field here and a line in TakeMixer.
struct MixerFunctions {
  decltype(&Mix_OpenAudio) OpenAudio;
  decltype(&Mix_CloseAudio) CloseAudio;
  decltype(&Mix_Quit) Quit;
  decltype(&Mix_AllocateChannels) AllocateChannels;
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
  decltype(&Mix_FreeChunk) FreeChunk;
  decltype(&Mix_LoadMUSType_RW) LoadMUSType_RW;
  decltype(&Mix_FreeMusic) FreeMusic;
  decltype(&Mix_MusicDuration) MusicDuration;
  decltype(&Mix_PlayChannel) PlayChannel;
  decltype(&Mix_PlayMusic) PlayMusic;
  decltype(&Mix_PlayingMusic) PlayingMusic;
  decltype(&Mix_PausedMusic) PausedMusic;
  decltype(&Mix_PauseMusic) PauseMusic;
  decltype(&Mix_ResumeMusic) ResumeMusic;
  decltype(&Mix_Pause) Pause;
  decltype(&Mix_Resume) Resume;
};

MixerFunctions TakeMixer(const SharedLibrary& library) {
  return {
      .OpenAudio = KAVENTO_LIBRARY_FUNCTION(library, Mix_OpenAudio),
      .CloseAudio = KAVENTO_LIBRARY_FUNCTION(library, Mix_CloseAudio),
      .Quit = KAVENTO_LIBRARY_FUNCTION(library, Mix_Quit),
      .AllocateChannels = KAVENTO_LIBRARY_FUNCTION(library, Mix_AllocateChannels),
      .LoadWAV_RW = KAVENTO_LIBRARY_FUNCTION(library, Mix_LoadWAV_RW),
      .FreeChunk = KAVENTO_LIBRARY_FUNCTION(library, Mix_FreeChunk),
      .LoadMUSType_RW = KAVENTO_LIBRARY_FUNCTION(library, Mix_LoadMUSType_RW),
      .FreeMusic = KAVENTO_LIBRARY_FUNCTION(library, Mix_FreeMusic),
      .MusicDuration = KAVENTO_LIBRARY_FUNCTION(library, Mix_MusicDuration),
      .PlayChannel = KAVENTO_LIBRARY_FUNCTION(library, Mix_PlayChannel),
      .PlayMusic = KAVENTO_LIBRARY_FUNCTION(library, Mix_PlayMusic),
      .PlayingMusic = KAVENTO_LIBRARY_FUNCTION(library, Mix_PlayingMusic),
      .PausedMusic = KAVENTO_LIBRARY_FUNCTION(library, Mix_PausedMusic),
      .PauseMusic = KAVENTO_LIBRARY_FUNCTION(library, Mix_PauseMusic),
      .ResumeMusic = KAVENTO_LIBRARY_FUNCTION(library, Mix_ResumeMusic),
      .Pause = KAVENTO_LIBRARY_FUNCTION(library, Mix_Pause),
      .Resume = KAVENTO_LIBRARY_FUNCTION(library, Mix_Resume),
  };
}

LibraryFunctions<MixerFunctions> mixerLibrary(FACETON_MIXER_LIBRARY, TakeMixer);

using MusicStream = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;
using Samples = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

// Only points at the clip's bytes, so the clip must outlive whatever reads from the source.
SDL_RWops* SourceOf(const AudioClip& clip) {
  return SDL_RWFromConstMem(clip.Encoded.data(), static_cast<int>(clip.Encoded.size()));
}

/// The type is named so that a download never reaches the mixer's other decoders.
MusicStream OpenStream(const MixerFunctions& mix, const AudioClip& clip) {
  constexpr std::string_view kOggMark = "OggS";
  const std::string_view content(reinterpret_cast<const char*>(clip.Encoded.data()), clip.Encoded.size());
  // Anything without the Ogg mark is tried as WAV, and other content then gives a null stream.
  const Mix_MusicType type = content.starts_with(kOggMark) ? MUS_OGG : MUS_WAV;
  return MusicStream(mix.LoadMUSType_RW(SourceOf(clip), type, kCloseSource), mix.FreeMusic);
}

// On failure the audio subsystem is released again, so a second attempt starts even and a Mixer
// that throws leaves nothing to undo.
bool OpenDevice(const MixerFunctions& mix) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (mix.OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

LazyLibrary& MixerLibrary() { return mixerLibrary; }

/// The open device, and what has been decoded for it.
class AudioOutput::Mixer {
 public:
  explicit Mixer(const MixerFunctions& mix) : _mix(mix), _stream(nullptr, mix.FreeMusic) {
    // SDL would otherwise take over the signals by which the application is asked to quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!OpenDevice(_mix)) {
      Log::Warning(fmt::format("Playing without sound: {}", SDL_GetError()));
      // Override priority puts the silent driver ahead of one named in the environment. With it,
      // playback and pausing work as usual, unheard.
      SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
      const bool opened = OpenDevice(_mix);
      // The next mixer tries the device again.
      SDL_ResetHint(SDL_HINT_AUDIODRIVER);
      if (!opened) throw std::runtime_error(fmt::format("Cannot start the mixer: {}", SDL_GetError()));
    }
    _mix.AllocateChannels(kSoundsAtOnce);
  }

  // Music and chunks must be freed while the mixer is still open, and SDL's audio goes last, to
  // match the start in OpenDevice.
  ~Mixer() {
    _stream.reset();
    _decoded.clear();
    _mix.CloseAudio();
    _mix.Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  /// Zero when the clip holds no sound.
  double Length(const AudioClip& clip) const {
    const MusicStream stream = OpenStream(_mix, clip);
    return stream ? _mix.MusicDuration(stream.get()) : 0;
  }

  // Decodes a clip at its first playing and keeps the result until the device closes. The map's
  // key shares the clip, so it stays in memory as long. Keys compare by pointer, so a file loaded
  // twice is decoded twice. A failed decoding leaves a null entry, which is tried again next time.
  void PlaySound(const AudioClipRef& clip) {
    Samples& samples = _decoded.try_emplace(clip, nullptr, _mix.FreeChunk).first->second;
    if (!samples) samples.reset(_mix.LoadWAV_RW(SourceOf(*clip), kCloseSource));
    if (samples) _mix.PlayChannel(kAnyChannel, samples.get(), 0);
  }

  /// The stream reads from the clip, which the caller keeps until StopMusic.
  void PlayMusic(const AudioClip& clip) {
    _stream = OpenStream(_mix, clip);
    if (_stream) _mix.PlayMusic(_stream.get(), kForever);
  }

  // Freeing the music also halts it.
  void StopMusic() { _stream.reset(); }
  // SDL_mixer counts paused music as playing, hence the second test.
  bool IsMusicPlaying() const { return _mix.PlayingMusic() && !_mix.PausedMusic(); }

  void Hold(bool isHeld) {
    if (isHeld) {
      _mix.PauseMusic();
      _mix.Pause(kAllChannels);
    } else {
      _mix.ResumeMusic();
      _mix.Resume(kAllChannels);
    }
  }

 private:
  const MixerFunctions& _mix;
  MusicStream _stream;
  std::map<AudioClipRef, Samples> _decoded;
};

// Without an application nothing is subscribed, so the device, once open, stays open until the
// output is destroyed.
AudioOutput::AudioOutput() {
  if (Application* application = Injected<Application>()) {
    application->OnPause.Subscribe(this, &AudioOutput::SetInBackground);
    Runtime::Current().On(FramePhase::Input).Subscribe(this, &AudioOutput::CloseWhenQuiet);
  }
}

/// Sounds that are held stay, to go on where they stopped.
void AudioOutput::CloseWhenQuiet() {
  const bool isHeld = _isPaused || _isInBackground;
  // A two-second sound started at 10 sets _quietFrom to 12, so the device closes in the first
  // frame after 15.
  if (_mixer && !_music && !isHeld && Time::Realtime() > _quietFrom + kQuietSecondsBeforeClosing) _mixer.reset();
}

// Members are destroyed in reverse order, _music before _mixer, so the stream has to let go of the
// clip here first.
AudioOutput::~AudioOutput() { StopMusic(); }

AudioOutput::Mixer* AudioOutput::OpenMixer(double seconds) {
  // A short sound never cuts the wait for a longer one: five seconds from 10 gives 15, and one
  // second from 12 leaves it there.
  _quietFrom = std::max(_quietFrom, Time::Realtime() + seconds);
  if (_mixer) return _mixer.get();
  const MixerFunctions* mix = mixerLibrary.Get();
  if (!mix) {
    if (!std::exchange(_isToldSilent, true))
      Log::Warning(fmt::format("Playing without sound: {}", mixerLibrary.Error()));
    return nullptr;
  }
  _mixer = std::make_unique<Mixer>(*mix);
  return _mixer.get();
}

AudioClipRef AudioOutput::LoadClip(const Path& file) {
  AudioClip clip{.Name = file.filename(), .Encoded = Files::Read(file)};
  // Without the mixer nothing is decoded: the clip stays silent, of no length.
  if (const Mixer* mixer = OpenMixer()) {
    clip.Length = static_cast<float>(mixer->Length(clip));
    // Mix_MusicDuration gives a negative number on error, so this refuses that as well as the zero
    // of a clip that did not open.
    if (!(clip.Length > 0)) throw FormatError(fmt::format("{} holds no sound: {}", file.string(), SDL_GetError()));
  }
  return std::make_shared<const AudioClip>(std::move(clip));
}

void AudioOutput::PlayOneShot(const AudioClipRef& clip) {
  if (!clip) return;
  if (Mixer* mixer = OpenMixer(clip->Length)) mixer->PlaySound(clip);
  // Raised even when there is no mixer, so listeners see the same events in silence.
  OnPlayed.Raise(*clip);
}

void AudioOutput::PlayMusic(const AudioClipRef& clip) {
  if (!clip) return;
  Mixer* mixer = OpenMixer();
  // The old stream reads from the old clip, so it ends before _music lets that clip go. The new
  // clip is stored before its stream opens, which keeps its bytes alive.
  if (mixer) mixer->StopMusic();
  _music = clip;
  if (mixer) mixer->PlayMusic(*_music);
  // Lifts a pause, but in the background the new music is still held until the application
  // returns.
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

// Calling SetPaused with the value it already has reapplies the hold from both flags. Coming back
// to the foreground thus does not undo a Pause.
void AudioOutput::SetInBackground(bool isInBackground) {
  _isInBackground = isInBackground;
  SetPaused(_isPaused);
}

}  // namespace Kavento
