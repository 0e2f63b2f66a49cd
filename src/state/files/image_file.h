#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/core/types.h"
#include "engine/render/texture.h"

/// The files of previews, screenshots, covers and icons: a PNG behind a tag, or a texture's raw data with no header.
/// Safe on any thread.
namespace Kavento::Faceton::ImageFile {

struct Decoded {
  Bytes Data;
  IVec2 Size;
};

/// An oblong image has the size that is asked for, and a square one its own. Nothing for a PNG that does not decode;
/// whether raw data fits its size is for the texture to judge.
std::optional<Decoded> Decode(Bytes file, TextureFormat format, IVec2 size);

/// A PNG of RGBA pixels, upside down with `invert`. Empty when they do not fit the size.
Bytes EncodePng(Bytes pixels, IVec2 size, bool invert);
Bytes Tagged(Bytes png);

}  // namespace Kavento::Faceton::ImageFile
