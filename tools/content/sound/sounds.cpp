/*
 * Renders the text of a score into the bytes of a sound file. Effects are played once and stored
 * as uncompressed WAV, and music is played as a loop and compressed with Vorbis.
 */
#include "content/sound/sounds.h"

#include <cmath>

#include "content/sound/instruments.h"
#include "content/sound/performance.h"
#include "content/sound/vorbis_encoder.h"

namespace Kavento::Faceton {
namespace {

std::vector<uint8_t> EncodeWav(const Stereo& audio) {
  constexpr uint32_t kPcm = 1, kChannels = 2, kBits = 16, kFrameSize = kChannels * kBits / 8;
  // Counts what follows the RIFF size field up to the samples: 4 for "WAVE", 8 + 16 for the format
  // chunk and 8 for the data chunk's head.
  constexpr uint32_t kFormatSize = 16, kHeaderSize = 36;
  std::vector<uint8_t> bytes;
  const auto tag = [&](std::string_view text) { bytes.insert(bytes.end(), text.begin(), text.end()); };
  // Writes the lowest byte first, as WAV requires: 44100 becomes 44 AC 00 00.
  const auto number = [&](size_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
  };
  const size_t dataSize = audio[0].size() * kFrameSize;
  tag("RIFF");
  number(kHeaderSize + dataSize, 4);
  tag("WAVEfmt ");
  number(kFormatSize, 4);
  number(kPcm, 2);
  number(kChannels, 2);
  number(kSampleRate, 4);
  number(kSampleRate * kFrameSize, 4);
  number(kFrameSize, 2);
  number(kBits, 2);
  tag("data");
  number(dataSize, 4);
  for (size_t i = 0; i < audio[0].size(); ++i) {
    for (const std::vector<float>& channel : audio)
      number(static_cast<uint16_t>(std::lround(channel[i] * INT16_MAX)), 2);
  }
  return bytes;
}

}  // namespace

std::vector<uint8_t> RenderSound(std::string_view score) { return EncodeWav(PerformOnce(ParseScore(score))); }

std::vector<uint8_t> RenderMusic(std::string_view score) { return EncodeVorbis(PerformLoop(ParseScore(score))); }

}  // namespace Kavento::Faceton
