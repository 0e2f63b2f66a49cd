/*
 * Encodes stereo samples as an Ogg Vorbis file in memory. Samples go to libvorbis in chunks, come
 * back as packets and are gathered by libogg into pages, which end up in Bytes. The headers are
 * written on construction, and Finish must follow the last Write, or the end of the sound stays
 * inside the encoder.
 */
#include "content/sound/vorbis_encoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

#include "content/sound/instruments.h"

namespace Kavento::Faceton {
namespace {

constexpr float kQuality = 0.4f;
constexpr int kStreamSerial = 1;
// Bounds the buffer that libvorbis has to provide for one Write.
constexpr size_t kChunk = 4096;

/// Owns libvorbis's state for one file.
class VorbisStream {
 public:
  std::vector<uint8_t> Bytes;

  VorbisStream() {
    vorbis_info_init(&_info);
    if (vorbis_encode_init_vbr(&_info, std::tuple_size_v<Stereo>, kSampleRate, kQuality) != 0) {
      throw std::runtime_error("libvorbis refuses the encoder's settings");
    }
    vorbis_analysis_init(&_dsp, &_info);
    vorbis_block_init(&_dsp, &_block);
    ogg_stream_init(&_stream, kStreamSerial);
    WriteHeaders();
  }

  // The libvorbis structures point to one another and own memory, so a copy would refer to the
  // original's state and free it twice.
  VorbisStream(const VorbisStream&) = delete;
  VorbisStream& operator=(const VorbisStream&) = delete;

  // Clears in the reverse order of setting up, because the block and the analysis state depend on
  // what was initialised before them.
  ~VorbisStream() {
    ogg_stream_clear(&_stream);
    vorbis_block_clear(&_block);
    vorbis_dsp_clear(&_dsp);
    vorbis_info_clear(&_info);
  }

  // Fills buffers that libvorbis owns, then reports how much was written. A call may yield no
  // packet yet, as the encoder waits for enough samples to fill a block.
  void Write(const Stereo& audio, size_t start, size_t count) {
    float** buffers = vorbis_analysis_buffer(&_dsp, static_cast<int>(count));
    for (size_t side = 0; side < audio.size(); ++side) std::copy_n(&audio[side][start], count, buffers[side]);
    vorbis_analysis_wrote(&_dsp, static_cast<int>(count));
    EncodeBlocks();
  }

  void Finish() {
    // Zero samples mark the end of the stream, which releases the last blocks.
    vorbis_analysis_wrote(&_dsp, 0);
    EncodeBlocks();
    FlushPages();
  }

 private:
  void WriteHeaders() {
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    ogg_packet headers[3];
    vorbis_analysis_headerout(&_dsp, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&_stream, &header);
    vorbis_comment_clear(&comment);
    // Forces the headers onto pages of their own, since Vorbis audio must begin on a fresh page.
    FlushPages();
  }

  void EncodeBlocks() {
    while (vorbis_analysis_blockout(&_dsp, &_block) == 1) {
      vorbis_analysis(&_block, nullptr);
      vorbis_bitrate_addblock(&_block);
      for (ogg_packet packet; vorbis_bitrate_flushpacket(&_dsp, &packet) == 1;) ogg_stream_packetin(&_stream, &packet);
    }
  }

  void FlushPages() {
    // Also emits pages that are only partly full. Each is copied at once, because its header and
    // body point into the stream's own memory.
    for (ogg_page page; ogg_stream_flush(&_stream, &page) != 0;) {
      Bytes.insert(Bytes.end(), page.header, page.header + page.header_len);
      Bytes.insert(Bytes.end(), page.body, page.body + page.body_len);
    }
  }

  vorbis_info _info;
  vorbis_dsp_state _dsp;
  vorbis_block _block;
  ogg_stream_state _stream;
};

}  // namespace

std::vector<uint8_t> EncodeVorbis(const Stereo& audio) {
  VorbisStream stream;
  const size_t length = audio[0].size();
  for (size_t start = 0; start < length; start += kChunk) stream.Write(audio, start, std::min(kChunk, length - start));
  stream.Finish();
  // A member is not moved out by a plain return, so without std::move the whole file would be
  // copied.
  return std::move(stream.Bytes);
}

}  // namespace Kavento::Faceton
