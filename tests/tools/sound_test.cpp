/*
 * Checks that score texts yield the right notes, errors and audio. The score tests read the parsed
 * notes or expect RenderMusic to throw; the others pass a parsed score to PerformOnce or
 * PerformLoop and measure the samples. The last test does so for the score files in the content
 * folder, so editing one of them can fail it.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "content/output/files.h"
#include "content/sound/instruments.h"
#include "content/sound/performance.h"
#include "content/sound/sounds.h"

namespace Kavento::Faceton {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const std::filesystem::path kContent = FACETON_SOURCE_DIR "/content";

float Peak(const Stereo& audio) {
  float peak = 0;
  for (const auto& channel : audio) {
    for (const float sample : channel) peak = std::max(peak, std::abs(sample));
  }
  return peak;
}

TEST(Score, ReadsHoldsRestsChordsAndGlides) {
  // At tempo 120 a beat lasts 0.5 s, and the track's 0.5 makes a step 0.25 s. A4 and the rest take
  // two steps each with their holds, so the chord starts at 1 s; the bar line takes no time.
  const Score score = ParseScore("# Comment\ntempo 120\ntrack harp 0.5 1 0\nA4 - . - |\nA#3+Bb5 - A2>A3");
  const std::vector<Note>& notes = score.Tracks.at(0).Notes;
  const Note expected[] = {
      {0, 0.5, 440, 440}, {1, 0.5, 233.08, 233.08}, {1, 0.5, 932.33, 932.33}, {1.5, 0.25, 110, 220}};
  ASSERT_EQ(notes.size(), std::size(expected));
  for (size_t i = 0; i < notes.size(); ++i) {
    EXPECT_EQ(notes[i].Start, expected[i].Start);
    EXPECT_EQ(notes[i].Length, expected[i].Length);
    EXPECT_NEAR(notes[i].Pitch, expected[i].Pitch, 0.01);
    EXPECT_NEAR(notes[i].EndPitch, expected[i].EndPitch, 0.01);
  }
}

TEST(Score, SaysWhatIsWrong) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "needs a track"},
      {"C4", "before the first track"},
      {"tempo fast", "line 1: tempo must be a number"},
      {"track kazoo 1 1 0", "\"kazoo\" is not an instrument"},
      {"track harp 1 1 0\nC4 H4", "line 2: \"H4\" is not a note"},
      {"track harp 1 1 0\nC4 - -\ntrack bass 1 1 0\nC2 -", "does not divide the loop"},
  };
  for (const auto& [score, reason] : cases) {
    EXPECT_THAT([&] { RenderMusic(score); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
  }
}

TEST(Performance, PlaysInTuneAtTheWrittenLevel) {
  const Stereo audio = PerformOnce(ParseScore("peak -6\ntrack flute 1 1 0\nA4"));
  int cycles = 0;
  // Counts upward zero crossings in the first second, one for each cycle of the tone.
  for (int i = 1; i < kSampleRate; ++i) cycles += audio[0].at(i - 1) < 0 && audio[0].at(i) >= 0;
  EXPECT_NEAR(cycles, 440, 1);
  // A peak of -6 dB is 10^(-6/20), about 0.501 of full scale.
  EXPECT_NEAR(Peak(audio), 0.501, 0.001);
}

TEST(Performance, ALoopRunsIntoItsStartWithoutAStep) {
  const Stereo audio = PerformLoop(ParseScore("reverb 0.5\ntrack pad 1 1 0\n. C3"));
  for (const auto& channel : audio) {
    ASSERT_EQ(channel.size(), 2u * kSampleRate);
    // The loop opens with a rest, so sound here must be the tail of C3, carried over from the end.
    EXPECT_GT(*std::max_element(channel.begin(), channel.begin() + 500), 0.1) << "the last note rings on";
    // The first sample must continue the straight line through the last two.
    EXPECT_NEAR(channel.front(), 2 * channel.back() - channel[channel.size() - 2], 0.001);
  }
}

TEST(Sounds, AreShortLeaveRoomForMusicAndDoNotClick) {
  for (const auto& file : std::filesystem::directory_iterator(kContent / "sounds")) {
    SCOPED_TRACE(file.path());
    const Stereo audio = PerformOnce(ParseScore(ReadText(file.path())));
    EXPECT_LT(audio[0].size(), kSampleRate * (file.path().stem() == "ColoringRight" ? 0.06 : 2.5));
    EXPECT_LT(Peak(audio), 0.4);
    EXPECT_NEAR(audio[0].front(), 0, 0.005);
    EXPECT_NEAR(audio[0].back(), 0, 0.005);
  }
}

}  // namespace
}  // namespace Kavento::Faceton
