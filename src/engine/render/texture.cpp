/*
 * Keeps a texture's pixels in memory as one tightly packed byte array, whose length is fixed at
 * construction by size and format. Every way of writing pixels ends by stamping the texture with a
 * fresh number from a counter that all textures share, so a holder of an older number can tell
 * that the pixels changed. Bitmaps go in and out only for the uncompressed formats; compressed
 * blocks enter as raw bytes.
 */
#include "engine/render/texture.h"

#include <fmt/format.h>

#include <atomic>
#include <stdexcept>

#include "engine/render/image_codec.h"

namespace Kavento {
namespace {

constexpr int kEtc2BlockSide = 4;
constexpr size_t kEtc2BlockBytes = 16;
constexpr size_t kRgbBytes = 3;

std::atomic<int> liveTextures = 0;
std::atomic<uint64_t> lastRevision = 0;

size_t ByteCount(IVec2 size, TextureFormat format) {
  const size_t pixels = Bitmap::PixelCount(size);
  switch (format) {
    case TextureFormat::RGB24:
      return pixels * kRgbBytes;
    case TextureFormat::RGBA32:
      return pixels * sizeof(Color32);
    case TextureFormat::ETC2_RGBA8:
      // Sides round up to whole blocks: 5 x 5 pixels take 2 x 2 blocks, so 64 bytes.
      return Bitmap::PixelCount((size + kEtc2BlockSide - 1) / kEtc2BlockSide) * kEtc2BlockBytes;
  }
  throw std::invalid_argument(fmt::format("There is no texture format {}", static_cast<int>(format)));
}

void RequireUncompressed(TextureFormat format) {
  if (format == TextureFormat::ETC2_RGBA8) throw std::invalid_argument("A compressed texture has no single pixels");
}

}  // namespace

// A size or format that ByteCount refuses throws before the count goes up, and the destructor does
// not run then, so the count stays balanced.
Texture::Texture(IVec2 size, TextureFormat format) : _size(size), _format(format), _data(ByteCount(size, format)) {
  ++liveTextures;
  _revision = ++lastRevision;
}

Texture::Texture(const Bitmap& bitmap, TextureFormat format) : Texture(bitmap.Size(), format) { SetPixels(bitmap); }

Texture::~Texture() { --liveTextures; }

std::shared_ptr<Texture> Texture::FromImageFile(std::span<const uint8_t> file) {
  const std::optional<Bitmap> bitmap = DecodeImage(file);
  return bitmap ? std::make_shared<Texture>(*bitmap) : nullptr;
}

int Texture::LiveCount() { return liveTextures; }

void Texture::LoadRawData(std::span<const uint8_t> data) {
  if (data.size() != _data.size()) {
    throw std::invalid_argument(
        fmt::format("A texture of {} x {} takes {} bytes, not {}", _size.x, _size.y, _data.size(), data.size()));
  }
  _data.assign(data.begin(), data.end());
  _revision = ++lastRevision;
}

Bitmap Texture::GetPixels() const {
  RequireUncompressed(_format);
  if (_format == TextureFormat::RGBA32) return Bitmap(_size, _data);
  Bitmap bitmap(_size);
  for (const uint8_t* rgb = _data.data(); Color32 & pixel : bitmap.Pixels()) {
    pixel = {rgb[0], rgb[1], rgb[2], 255};
    rgb += kRgbBytes;
  }
  return bitmap;
}

void Texture::SetPixels(const Bitmap& bitmap) {
  RequireUncompressed(_format);
  if (bitmap.Size() != _size) throw std::invalid_argument("The bitmap is not of the texture's size");
  // LoadRawData takes the new revision itself.
  if (_format == TextureFormat::RGBA32) return LoadRawData(bitmap.Bytes());
  for (uint8_t* rgb = _data.data(); Color32 pixel : bitmap.Pixels()) {
    // Alpha is dropped here, so GetPixels gives 255 for it afterwards.
    for (uint8_t channel : {pixel.r, pixel.g, pixel.b}) *rgb++ = channel;
  }
  _revision = ++lastRevision;
}

}  // namespace Kavento
