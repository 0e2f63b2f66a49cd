/*
 * Plays silent clips through the audio output and checks what counts as playing, when the device
 * is open and how the output behaves without a device or without the mixer library. Clip writes a
 * wave file into the test's home folder and loads it, and the list of played names then shows the
 * requests in order. Time passes only through Step, so the closing of an idle device can be
 * followed second by second.
 */
#include <SDL2/SDL_mixer.h>

#include "engine/storage/format_error.h"
#include "support/environment_change.h"
#include "support/missing_library.h"
#include "support/systems_test.h"

namespace Kavento {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class AudioOutputTest : public SystemsTest {
 protected:
  AudioClipRef Clip(const std::string& name, double seconds) {
    Files::Write(home / name, SilentWave(seconds));
    return audio->LoadClip(home / name);
  }
};

TEST_F(AudioOutputTest, SoundsPlayOverTheMusicWhichPausesByRequestAndInTheBackground) {
  const AudioClipRef music = Clip("dawn.wav", 2), tap = Clip("tap.wav", 0.25);
  audio->PlayMusic(music);
  audio->PlayOneShot(tap);
  // A null clip is ignored: it neither fails nor appears among the played names.
  audio->PlayOneShot(nullptr);
  audio->PlayOneShot(tap);
  EXPECT_THAT(played, ElementsAre("dawn.wav", "tap.wav", "tap.wav"));
  EXPECT_TRUE(audio->IsMusicPlaying());

  Application& application = Inject<Application>();
  application.SetInBackground(true);
  EXPECT_FALSE(audio->IsMusicPlaying());
  // The pause is asked for in the background, so coming back must not lift it. Music needs both
  // the foreground and no pause by request.
  audio->Pause();
  application.SetInBackground(false);
  EXPECT_FALSE(audio->IsMusicPlaying());
  audio->UnPause();
  EXPECT_TRUE(audio->IsMusicPlaying());

  audio->StopMusic();
  EXPECT_FALSE(audio->IsMusicPlaying());
}

TEST_F(AudioOutputTest, TheDeviceClosesOnceNothingHasSoundedForAWhileAndOpensForTheNextSound) {
  // Mix_QuerySpec returns 0 while no device is open.
  const auto isOpen = [] { return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0; };
  const AudioClipRef music = Clip("dawn.wav", 2), tap = Clip("tap.wav", 0.25);
  audio->PlayOneShot(tap);
  // The clip lasts a quarter of a second. The device is still open after three seconds and closed
  // after the fourth.
  Step(3, 1);
  EXPECT_TRUE(isOpen());
  Step(1, 1);
  EXPECT_FALSE(isOpen());

  audio->PlayOneShot(tap);
  EXPECT_TRUE(isOpen());
  audio->Pause();
  // A pause does not count as silence: the device stays open for longer than the idle time that
  // closed it above.
  Step(5, 1);
  EXPECT_TRUE(isOpen());
  audio->UnPause();
  audio->PlayMusic(music);
  Step(10, 1);
  EXPECT_TRUE(isOpen());
  // The clip is two seconds long, so after ten seconds it can only be playing because music
  // repeats.
  EXPECT_TRUE(audio->IsMusicPlaying());
  audio->StopMusic();
  Step(1, 1);
  EXPECT_FALSE(isOpen());
  EXPECT_THAT(played, ElementsAre("tap.wav", "tap.wav", "dawn.wav"));
}

TEST_F(AudioOutputTest, WorksWithoutADevice) {
  EnvironmentChange environment;
  // Set before anything is played, since the driver is looked up when the device opens.
  environment.Set("SDL_AUDIODRIVER", "no such driver");
  const AudioClipRef clip = Clip("dawn.wav", 1.5);
  EXPECT_FLOAT_EQ(clip->Length, 1.5f);
  audio->PlayMusic(clip);
  // Without a device the music still counts as playing, so callers see the same state as with
  // sound.
  EXPECT_TRUE(audio->IsMusicPlaying());
  EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre(HasSubstr("without sound")));
}

TEST_F(AudioOutputTest, WithoutTheMixerItPlaysNothingAndSaysWhyOnce) {
  const MissingLibrary missing(MixerLibrary());
  const AudioClipRef music = Clip("dawn.wav", 2), tap = Clip("tap.wav", 0.25);
  Files::Write(home / "track", "<html>");
  // The content cannot be checked without the mixer, so a file that is refused below is accepted
  // here.
  EXPECT_NO_THROW(audio->LoadClip(home / "track"));
  audio->PlayMusic(music);
  audio->PlayOneShot(tap);
  Step(5, 1);
  audio->PlayOneShot(tap);
  EXPECT_FALSE(audio->IsMusicPlaying());
  // The chosen music is remembered although it does not play, and the requests are still listed.
  EXPECT_EQ(audio->Music(), music);
  EXPECT_THAT(played, ElementsAre("dawn.wav", "tap.wav", "tap.wav"));
  EXPECT_THAT(TakeLog(Log::Level::Warning),
              ElementsAre(AllOf(HasSubstr("without sound"), HasSubstr(MissingLibrary::kName))));
}

TEST_F(AudioOutputTest, RefusesFilesThatHoldNoSound) {
  // The last two begin like an Ogg and a wave file, so a look at the first bytes alone would not
  // be enough to refuse them.
  for (const std::string_view content : {"", "<html>", "OggS and then nothing", "RIFF....WAVE"}) {
    Files::Write(home / "track", content);
    EXPECT_THROW(audio->LoadClip(home / "track"), FormatError) << content;
  }
  EXPECT_THROW(audio->LoadClip(home / "missing"), FileError);
}

}  // namespace
}  // namespace Kavento
