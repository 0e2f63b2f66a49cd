#pragma once

#include "engine/core/math.h"
#include "services/codecs/texture_scaler_plugin.h"

/// Resizes RGBA textures, and logs why when it cannot.
namespace Kavento::Faceton::TextureScaler {

using TextureScalerPlugin::ImageFilterMode;

/// Null after an error. With Average, every pixel but opaque white is multiplied by `factor`, alpha included.
std::shared_ptr<Texture> ResizeTexture(const Texture& source, IVec2 size, ImageFilterMode pFilterMode, float factor);

}  // namespace Kavento::Faceton::TextureScaler
