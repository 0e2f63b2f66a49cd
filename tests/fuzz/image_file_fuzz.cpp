#include <lodepng.h>

#include <cstdlib>
#include <numeric>

#include "engine/core/log.h"
#include "services/codecs/clzf_plugin.h"
#include "state/files/image_file.h"

using namespace Kavento;
using namespace Kavento::Faceton;

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

constexpr IVec2 kSize{8};

void Show(const Bytes& file, TextureFormat format, IVec2 size) {
  const auto image = ImageFile::Decode(file, format, size);
  if (!image) return;
  try {
    Texture texture(image->Size, format);
    texture.LoadRawData(image->Data);
    if (texture.RawData().size() != image->Data.size()) std::abort();
  } catch (const std::invalid_argument&) {
  }
}

Bytes SoundFile() {
  Bytes pixels(kSize.x * kSize.y * 4);
  std::iota(pixels.begin(), pixels.end(), 0);
  return ImageFile::Tagged(ImageFile::EncodePng(pixels, kSize, false));
}

/// Lets a change in a PNG's header get past that header's checksum.
void MendHeaderChecksum(std::span<uint8_t> file) {
  constexpr size_t kChunkStart = 18;
  constexpr size_t kChunkEnd = 43;
  if (file.size() >= kChunkEnd && lodepng_chunk_length(&file[kChunkStart]) == 13)
    lodepng_chunk_generate_crc(&file[kChunkStart]);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Log::SetSink([](Log::Level, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Bytes cached(data, data + size);
  for (const Bytes& file : {cached, ClzfPlugin::Decompress(cached).value_or(Bytes())}) {
    Show(file, TextureFormat::RGBA32, kSize);
    Show(file, TextureFormat::RGBA32, {8, 4});
    Show(file, TextureFormat::ETC2_RGBA8, kSize);
  }
  return 0;
}

namespace {

/// Reaches into a compressed file, whose image mutations of the compressed bytes seldom leave whole. Nothing when the
/// input does not decompress, or the result does not fit.
size_t MutateInside(uint8_t* data, size_t size, size_t maxSize) {
  const std::optional<Bytes> inner = ClzfPlugin::Decompress({data, size});
  if (!inner) return 0;
  Bytes image(inner->size() + 256);
  std::ranges::copy(*inner, image.begin());
  image.resize(LLVMFuzzerMutate(image.data(), inner->size(), image.size()));
  MendHeaderChecksum(image);
  const std::optional<Bytes> packed = ClzfPlugin::Compress(image);
  if (!packed || packed->size() > maxSize) return 0;
  return std::ranges::copy(*packed, data).out - data;
}

}  // namespace

/// A third of the inputs start from a sound file, as it is cached or as it is served, and a third change the image
/// inside a compressed one.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int chance) {
  static const Bytes seeds[] = {SoundFile(), *ClzfPlugin::Compress(SoundFile())};
  if (chance % 3 == 1) {
    if (const size_t mutated = MutateInside(data, size, maxSize)) return mutated;
  }
  const Bytes& seed = seeds[chance / 3 % 2];
  if (chance % 3 == 0 && seed.size() <= maxSize) size = std::ranges::copy(seed, data).out - data;
  size = LLVMFuzzerMutate(data, size, maxSize);
  MendHeaderChecksum({data, size});
  return size;
}
