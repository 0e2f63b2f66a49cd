#pragma once

#include <string_view>

namespace Kavento::Faceton {

/// Digests of the sources that make pictures and sounds, worked out by the build. They are among a job's inputs,
/// so that a cached product never outlives the code that made it.
extern const std::string_view kPictureCodeDigest;
extern const std::string_view kSoundCodeDigest;

}  // namespace Kavento::Faceton
