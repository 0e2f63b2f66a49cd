#include "services/codecs/texture_scaler_plugin.h"

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "services/codecs/rgba_size.h"

namespace Kavento::Faceton::TextureScalerPlugin {
namespace {

constexpr float kFullChannel = 255;

/// RGBA pixels, read as channels from 0 to 255. Beyond the last row and column, those repeat.
struct Source {
  Vec4 At(IVec2 position) const {
    position = glm::min(position, Size - 1);
    const std::uint8_t* pixel = &Pixels[(static_cast<size_t>(position.y) * Size.x + position.x) * kRgbaPixelSize];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
  }

  Vec4 Nearest(Vec2 position) const { return At(glm::roundEven(position)); }

  Vec4 Bilinear(Vec2 position) const {
    const IVec2 low = glm::floor(position);
    const IVec2 high = glm::ceil(position);
    const Vec2 share = position - Vec2(low);
    return glm::mix(glm::mix(At(low), At({high.x, low.y}), share.x), glm::mix(At({low.x, high.y}), At(high), share.x),
                    share.y);
  }

  Vec4 Average(Vec2 position, Vec2 reach, float factor) const {
    const IVec2 first = glm::max(IVec2(glm::floor(position - reach)), 0);
    const IVec2 end = glm::min(IVec2(glm::ceil(position + reach)), Size);
    glm::dvec4 sum(0);
    for (int y = first.y; y < end.y; ++y) {
      for (int x = first.x; x < end.x; ++x) sum += At({x, y});
    }
    const Vec4 mean = sum / static_cast<double>((end.x - first.x) * (end.y - first.y));
    return mean == Vec4(kFullChannel) ? mean : mean * factor;
  }

  ByteView Pixels;
  IVec2 Size;
};

Vec4 Sample(const Source& source, Vec2 position, Vec2 step, ImageFilterMode filterMode, float factor) {
  switch (filterMode) {
    case ImageFilterMode::Nearest:
      return source.Nearest(position);
    case ImageFilterMode::Biliner:
      return source.Bilinear(position);
    case ImageFilterMode::Average:
      return source.Average(position, step / 2.0f, factor);
  }
  return Vec4(0);
}

}  // namespace

std::optional<Bytes> ResizeTextureBytes(ByteView source, int inWidth, int inHeight, int sizeWidth, int sizeHeight,
                                        ImageFilterMode filterMode, float factor) {
  const auto resizedSize = RgbaSize(sizeWidth, sizeHeight);
  if (!resizedSize || RgbaSize(inWidth, inHeight) != source.size()) return std::nullopt;

  const Source image{source, {inWidth, inHeight}};
  const Vec2 step = Vec2(image.Size) / Vec2(sizeWidth, sizeHeight);
  Bytes resized;
  resized.reserve(*resizedSize);
  for (int y = 0; y < sizeHeight; ++y) {
    for (int x = 0; x < sizeWidth; ++x) {
      const Vec4 color = glm::clamp(Sample(image, Vec2(x, y) * step, step, filterMode, factor), 0.0f, kFullChannel);
      for (const float channel : {color.r, color.g, color.b, color.a}) {
        resized.push_back(static_cast<std::uint8_t>(std::lrint(channel)));
      }
    }
  }
  return resized;
}

std::optional<Bytes> ResizeTextureBytes(const Texture& source, int sizeWidth, int sizeHeight,
                                        ImageFilterMode filterMode, float factor) {
  return ResizeTextureBytes(source.RawData(), source.Width(), source.Height(), sizeWidth, sizeHeight, filterMode,
                            factor);
}

std::shared_ptr<Texture> ResizeTexture(const Texture& source, int sizeWidth, int sizeHeight, ImageFilterMode filterMode,
                                       float factor) {
  const auto pixels = ResizeTextureBytes(source, sizeWidth, sizeHeight, filterMode, factor);
  if (!pixels) return nullptr;
  auto texture = std::make_shared<Texture>(IVec2(sizeWidth, sizeHeight), source.Format());
  texture->LoadRawData(*pixels);
  return texture;
}

}  // namespace Kavento::Faceton::TextureScalerPlugin
