#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"

namespace Kavento {

enum class TextureFormat { RGB24 = 3, RGBA32 = 4, ETC2_RGBA8 = 47 };

/// Pixels that can be drawn, top row first. Shared by whoever shows them, and gone with the last holder. The
/// renderer uploads a texture when it is first drawn and after each change, so making one needs no window.
class Texture {
 public:
  /// A blank texture. Throws std::invalid_argument for a side outside 1..Bitmap::kMaxSide.
  Texture(IVec2 size, TextureFormat format);
  explicit Texture(const Bitmap& bitmap, TextureFormat format = TextureFormat::RGBA32);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  /// The texture of a PNG or JPEG file, or null when it is neither.
  static std::shared_ptr<Texture> FromImageFile(std::span<const uint8_t> file);

  /// How many textures exist, for finding leaks.
  static int LiveCount();

  IVec2 Size() const { return _size; }
  int Width() const { return _size.x; }
  int Height() const { return _size.y; }
  TextureFormat Format() const { return _format; }

  /// Replaces the pixels. Throws std::invalid_argument, and changes nothing, unless the length is exactly right.
  void LoadRawData(std::span<const uint8_t> data);
  std::span<const uint8_t> RawData() const { return _data; }

  /// Both throw std::invalid_argument for a compressed texture, and the setter for a bitmap of another size.
  Bitmap GetPixels() const;
  void SetPixels(const Bitmap& bitmap);

  /// Rises with every change of the pixels. No two textures have the same.
  uint64_t Revision() const { return _revision; }

  std::string Name;

 private:
  IVec2 _size;
  TextureFormat _format;
  std::vector<uint8_t> _data;
  uint64_t _revision = 0;
};

}  // namespace Kavento
