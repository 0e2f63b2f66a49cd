/*
 * Turns one block of RGBA bytes into another of a different size. All three entry points end in
 * the overload that takes raw bytes, which checks both sizes before a pixel is read. From there,
 * Average goes to a box filter with lookup tables, while the other two filters share a loop that
 * samples one source position for each result pixel. A failed check travels back as an empty
 * optional, and as a null pointer from the overload that makes a texture. Nothing outlives a call,
 * as the tables too are local to it.
 */
#include "services/codecs/texture_scaler_plugin.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "services/codecs/rgba_size.h"

namespace Kavento::Faceton::TextureScalerPlugin {
namespace {

constexpr float kFullChannel = 255;

/// RGBA pixels, read as channels from 0 to 255. Beyond the last row and column, those repeat.
struct Source {
  Vec4 At(IVec2 position) const {
    // Only the upper end is clamped, so a position must not be negative. Those passed in are an
    // index from 0 up times a positive step.
    position = glm::min(position, Size - 1);
    const std::uint8_t* pixel = &Pixels[(static_cast<size_t>(position.y) * Size.x + position.x) * kRgbaPixelSize];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
  }

  // Halves go to the even neighbour: with a step of 0.5, positions 0.5, 1.5 and 2.5 read pixels 0,
  // 2 and 2.
  Vec4 Nearest(Vec2 position) const { return At(glm::roundEven(position)); }

  // Blends along x in both rows, then between the rows. On a whole coordinate, low and high
  // coincide and the share is 0. Past the last pixel the edge repeats: in a source 2 wide,
  // position 1.5 has low 1 and high 2, which `At` turns back into 1.
  Vec4 Bilinear(Vec2 position) const {
    const IVec2 low = glm::floor(position);
    const IVec2 high = glm::ceil(position);
    const Vec2 share = position - Vec2(low);
    return glm::mix(glm::mix(At(low), At({high.x, low.y}), share.x), glm::mix(At({low.x, high.y}), At(high), share.x),
                    share.y);
  }

  ByteView Pixels;
  IVec2 Size;
};

/// For each pixel along one side of the result, the source pixels from its centre to half a step either way.
std::vector<std::pair<int, int>> Spans(int from, int to) {
  // Source pixels to one result pixel. The second number of each pair is exclusive: from 4 to 2
  // the step is 2 and the spans are {0, 1} and {1, 3}. When enlarging, neighbouring spans overlap,
  // but none is empty, so a box has at least one pixel and its mean never divides by zero.
  const float step = static_cast<float>(from) / static_cast<float>(to);
  std::vector<std::pair<int, int>> spans;
  spans.reserve(to);
  for (int index = 0; index < to; ++index) {
    const float position = static_cast<float>(index) * step;
    spans.emplace_back(std::max(static_cast<int>(std::floor(position - step / 2)), 0),
                       std::min(static_cast<int>(std::ceil(position + step / 2)), from));
  }
  return spans;
}

// The division is done in double, which holds every 32-bit sum exactly; a float does not beyond
// 2^24.
float MeanOf(std::uint32_t sum, int count) { return static_cast<float>(sum / static_cast<double>(count)); }

/// The channel that a box of pixels comes out with, from the channel's sum over the box.
std::uint8_t ChannelOf(std::uint32_t sum, int count, float factor, bool isWhite) {
  const float mean = MeanOf(sum, count);
  // The clamp comes before the narrowing, as a factor above 1 can leave the range: 200 * 1.5 = 300
  // becomes 255.
  return static_cast<std::uint8_t>(std::lrint(std::clamp(isWhite ? mean : mean * factor, 0.0f, kFullChannel)));
}

/// Boxes take few sizes, so each size's channels are looked up by their sum, up to boxes of this many pixels. In
/// those, a mean is a whole 255 only where the sum is.
constexpr int kMostTabulated = 64;

/// The mean of each box of source pixels, summed in whole numbers.
Bytes Averaged(const Source& image, IVec2 size, float factor) {
  const std::vector<std::pair<int, int>> columns = Spans(image.Size.x, size.x);
  std::vector<std::vector<std::uint8_t>> tables(kMostTabulated + 1);
  // Dereferenced unchecked: the caller must have validated `size`.
  Bytes resized(*RgbaSize(size.x, size.y));
  std::uint8_t* out = resized.data();
  for (const auto [top, bottom] : Spans(image.Size.y, size.y)) {
    for (const auto [left, right] : columns) {
      // 32 bits are enough: even 4096 * 4096 pixels of 255 add up to 4278190080, just below 2^32.
      std::array<std::uint32_t, kRgbaPixelSize> sum{};
      for (int y = top; y < bottom; ++y) {
        const std::uint8_t* pixel = &image.Pixels[(static_cast<size_t>(y) * image.Size.x + left) * kRgbaPixelSize];
        for (int x = left; x < right; ++x, pixel += kRgbaPixelSize) {
          for (size_t channel = 0; channel < kRgbaPixelSize; ++channel) sum[channel] += pixel[channel];
        }
      }
      const int count = (right - left) * (bottom - top);
      const auto full = static_cast<std::uint32_t>(count) * static_cast<std::uint32_t>(kFullChannel);
      // White means that all four channels are full, alpha too. Large boxes are judged by their
      // float mean, which can round up to 255: in 262144 pixels, a sum one short of full still
      // counts.
      const bool isWhite = std::ranges::all_of(sum, [&](std::uint32_t channel) {
        return count <= kMostTabulated ? channel == full : MeanOf(channel, count) == kFullChannel;
      });
      // White bypasses the table, whose last entry has the factor applied. That entry is right for
      // a full channel in a box that is not white: opaque red at factor 0.5 gets 128 for red and
      // for alpha.
      if (count > kMostTabulated || isWhite) {
        for (const std::uint32_t channel : sum) *out++ = ChannelOf(channel, count, factor, isWhite);
        continue;
      }
      std::vector<std::uint8_t>& table = tables[count];
      // Built when a box of this size first turns up. The factor is fixed for the call, so the
      // pixel count alone identifies a table; one of 4 pixels has 1021 entries, for sums 0 to
      // 1020.
      if (table.empty()) {
        for (std::uint32_t channel = 0; channel <= full; ++channel)
          table.push_back(ChannelOf(channel, count, factor, false));
      }
      for (const std::uint32_t channel : sum) *out++ = table[channel];
    }
  }
  return resized;
}

}  // namespace

std::optional<Bytes> ResizeTextureBytes(ByteView source, int inWidth, int inHeight, int sizeWidth, int sizeHeight,
                                        ImageFilterMode filterMode, float factor) {
  const auto resizedSize = RgbaSize(sizeWidth, sizeHeight);
  // An empty optional differs from any number, so this also turns away a source whose own sides
  // are out of range.
  if (!resizedSize || RgbaSize(inWidth, inHeight) != source.size()) return std::nullopt;

  const Source image{source, {inWidth, inHeight}};
  if (filterMode == ImageFilterMode::Average) return Averaged(image, {sizeWidth, sizeHeight}, factor);
  // Result pixel 0 samples source position 0: from 8 to 4 the step is 2, and pixels 0, 2, 4 and 6
  // are read. `factor` has no part in this loop.
  const Vec2 step = Vec2(image.Size) / Vec2(sizeWidth, sizeHeight);
  Bytes resized;
  resized.reserve(*resizedSize);
  for (int y = 0; y < sizeHeight; ++y) {
    for (int x = 0; x < sizeWidth; ++x) {
      const Vec2 position = Vec2(x, y) * step;
      const Vec4 sample = filterMode == ImageFilterMode::Nearest ? image.Nearest(position) : image.Bilinear(position);
      const Vec4 color = glm::clamp(sample, 0.0f, kFullChannel);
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
  // The new texture takes over the source's format, while its pixels are the resized bytes, four
  // to a pixel.
  auto texture = std::make_shared<Texture>(IVec2(sizeWidth, sizeHeight), source.Format());
  texture->LoadRawData(*pixels);
  return texture;
}

}  // namespace Kavento::Faceton::TextureScalerPlugin
