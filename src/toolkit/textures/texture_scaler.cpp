/*
 * Hands the resize to the plugin and turns its null into a logged exception, which is not thrown:
 * the caller learns of the failure only from the null returned.
 */
#include "toolkit/textures/texture_scaler.h"

#include <fmt/format.h>

#include "engine/render/texture.h"
#include "shell/debug/debug_manager.h"

namespace Kavento::Faceton::TextureScaler {

std::shared_ptr<Texture> ResizeTexture(const Texture& source, IVec2 size, ImageFilterMode pFilterMode, float factor) {
  std::shared_ptr<Texture> resized = TextureScalerPlugin::ResizeTexture(source, size.x, size.y, pFilterMode, factor);
  if (resized) return resized;
  DebugManager::LogException(std::invalid_argument(fmt::format(
      "Cannot resize \"{}\" to {} by {}: it takes RGBA pixels and a usable size", source.Name, size.x, size.y)));
  return nullptr;
}

}  // namespace Kavento::Faceton::TextureScaler
