#include "services/codecs/lode_png_plugin.h"

#include <fmt/format.h>
#include <lodepng.h>
#include <zlib.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "services/codecs/rgba_size.h"

namespace Kavento::Faceton::LodePngPlugin {
namespace {

// The library's own codes for these faults.
constexpr unsigned kTooFewPixels = 84;
constexpr unsigned kTooManyPixels = 92;

/// A PNG can take twice the bytes of its RGBA pixels, at 16 bits a channel, and a little more for its rows.
constexpr size_t kMaxInflation = 4;

/// zlib's level 3 makes a screenshot several times as fast as the library's own compressor, and smaller.
constexpr int kDeflateLevel = 3;

/// In the library's form: the stream is allocated with malloc, for the library to free.
unsigned Deflate(unsigned char** out, size_t* outSize, const unsigned char* in, size_t inSize,
                 const LodePNGCompressSettings* /*settings*/) {
  uLongf size = compressBound(inSize);
  auto* stream = static_cast<unsigned char*>(std::malloc(size));
  if (!stream) return 1;
  if (compress2(stream, &size, in, inSize, kDeflateLevel) != Z_OK) {
    std::free(stream);
    return 1;
  }
  *out = stream;
  *outSize = size;
  return 0;
}

unsigned Decode(ByteView png, Bytes& pixels, unsigned& width, unsigned& height) {
  lodepng::State state;
  if (const unsigned code = lodepng_inspect(&width, &height, &state, png.data(), png.size())) return code;
  const auto size = RgbaSize(width, height);
  if (!size) return kTooManyPixels;

  state.decoder.zlibsettings.max_output_size = *size * kMaxInflation;
  state.decoder.read_text_chunks = false;
  return lodepng::decode(pixels, width, height, state, png.data(), png.size());
}

unsigned Encode(ByteView pixels, int width, int height, Bytes& png) {
  const auto size = RgbaSize(width, height);
  if (!size) return kTooManyPixels;
  if (pixels.size() != *size) return kTooFewPixels;

  // Screenshots are always stored as RGBA, whatever smaller form their colours would allow. Rows of flat colours
  // compress better as they are than filtered.
  lodepng::State state;
  state.encoder.auto_convert = false;
  state.encoder.filter_strategy = LFS_ZERO;
  state.encoder.zlibsettings.custom_zlib = Deflate;
  return lodepng::encode(png, pixels.data(), width, height, state);
}

}  // namespace

std::optional<Bytes> Encode32(ByteView data, int width, int height) {
  Bytes png;
  const unsigned code = Encode(data, width, height, png);
  if (code == 0) return png;
  Log::Error(fmt::format("Encode32 Error encode: {0}", GetError(code)));
  return std::nullopt;
}

std::optional<Bytes> Decode32(ByteView data, int& width, int& height, size_t ignoreBytes) {
  Bytes pixels;
  unsigned pngWidth = 0;
  unsigned pngHeight = 0;
  if (const unsigned code = Decode(data.subspan(std::min(ignoreBytes, data.size())), pixels, pngWidth, pngHeight)) {
    Log::Error(fmt::format("Decode32 Error: {0}", GetError(code)));
    return std::nullopt;
  }
  width = static_cast<int>(pngWidth);
  height = static_cast<int>(pngHeight);
  return pixels;
}

std::string GetError(unsigned code) { return lodepng_error_text(code); }

}  // namespace Kavento::Faceton::LodePngPlugin
