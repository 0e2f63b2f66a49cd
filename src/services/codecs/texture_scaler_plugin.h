#pragma once

#include <memory>
#include <optional>

#include "engine/core/types.h"

namespace Kavento {
class Texture;
}

/// Resizes RGBA pixels. Sizes that are absurd or do not fit the pixels give nothing. Safe on any thread.
namespace Kavento::Faceton::TextureScalerPlugin {

enum class ImageFilterMode : std::uint8_t { Nearest, Biliner, Average };

/// With Average, every pixel but opaque white is multiplied by `factor`, alpha included.
std::optional<Bytes> ResizeTextureBytes(ByteView source, int inWidth, int inHeight, int sizeWidth, int sizeHeight,
                                        ImageFilterMode filterMode, float factor);
std::optional<Bytes> ResizeTextureBytes(const Texture& source, int sizeWidth, int sizeHeight,
                                        ImageFilterMode filterMode, float factor);
std::shared_ptr<Texture> ResizeTexture(const Texture& source, int sizeWidth, int sizeHeight, ImageFilterMode filterMode,
                                       float factor);

}  // namespace Kavento::Faceton::TextureScalerPlugin
