/*
 * Turns a canvas into bytes, either as a PNG or as an LZF-packed texture, which builds on the same
 * PNG encoder when the canvas is square.
 */
#include "content/painting/image_files.h"

#include <lodepng.h>
#include <lzf.h>

namespace Kavento::Faceton {
namespace {

constexpr std::string_view kPngTag = "liblodepng";

std::vector<uint8_t> CompressLzf(const std::vector<uint8_t>& bytes) {
  // Data that does not compress grows by a byte in 32.
  std::vector<uint8_t> packed(bytes.size() + bytes.size() / 16 + 64);
  // The buffer starts larger than the input and is then cut to the length that was written.
  packed.resize(lzf_compress(bytes.data(), static_cast<unsigned>(bytes.size()), packed.data(),
                             static_cast<unsigned>(packed.size())));
  return packed;
}

}  // namespace

std::vector<uint8_t> EncodePng(const Canvas& canvas) {
  // Flat colours compress best, and fastest, unfiltered.
  lodepng::State state;
  state.encoder.filter_strategy = LFS_ZERO;
  std::vector<uint8_t> png;
  if (const unsigned error = lodepng::encode(png, canvas.ToRgba(), canvas.Width(), canvas.Height(), state)) {
    throw std::runtime_error(lodepng_error_text(error));
  }
  return png;
}

std::vector<uint8_t> EncodeTextureFile(const Canvas& canvas) {
  // The bare pixels carry neither width nor height, so whoever reads them must know the size
  // already.
  if (canvas.Width() != canvas.Height()) return CompressLzf(canvas.ToRgba());
  std::vector<uint8_t> tagged = EncodePng(canvas);
  // The tag goes in before packing, so it shows only after decompression.
  tagged.insert(tagged.begin(), kPngTag.begin(), kPngTag.end());
  return CompressLzf(tagged);
}

}  // namespace Kavento::Faceton
