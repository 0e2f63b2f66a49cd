#pragma once

#include <optional>
#include <string>

#include "engine/core/types.h"

/// PNG to and from RGBA pixels of 8 bits a channel. A failure is logged and gives nothing. Safe on any thread.
namespace Kavento::Faceton::LodePngPlugin {

std::optional<Bytes> Encode32(ByteView data, int width, int height);
/// Decodes what follows the first `ignoreBytes` bytes.
std::optional<Bytes> Decode32(ByteView data, int& width, int& height, size_t ignoreBytes = 0);
std::string GetError(unsigned code);

}  // namespace Kavento::Faceton::LodePngPlugin
