#pragma once

#include <cstdint>
#include <vector>

#include "content/sound/performance.h"

namespace Kavento::Faceton {

/// The bytes of an Ogg Vorbis file; the same audio gives the same bytes.
std::vector<uint8_t> EncodeVorbis(const Stereo& audio);

}  // namespace Kavento::Faceton
