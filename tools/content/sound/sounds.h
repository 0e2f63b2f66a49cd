#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Kavento::Faceton {

/// Plays the text of a score once, into a WAV file. Throws std::runtime_error for a faulty score.
std::vector<uint8_t> RenderSound(std::string_view score);
/// Plays the text of a score as a seamless loop, into an Ogg Vorbis file. Throws likewise.
std::vector<uint8_t> RenderMusic(std::string_view score);

}  // namespace Kavento::Faceton
