#include "services/codecs/clzf_plugin.h"

#include <lzf.h>

#include <cerrno>

namespace Kavento::Faceton::ClzfPlugin {

std::optional<Bytes> Compress(ByteView data) {
  if (data.empty() || data.size() > kMaxOutputSize) return std::nullopt;
  // What does not compress grows by a byte in 32, and the library wants a little room beyond that.
  constexpr size_t kSlack = 16;
  Bytes packed(data.size() + data.size() / kSlack + kSlack);
  packed.resize(lzf_compress(data.data(), data.size(), packed.data(), packed.size()));
  return packed.empty() ? std::nullopt : std::optional(std::move(packed));
}

std::optional<Bytes> Decompress(ByteView data) {
  if (data.empty() || data.size() > 2 * kMaxOutputSize) return std::nullopt;

  // The format does not say how long its content is, so the room doubles until that fits.
  for (size_t room = 2 * data.size();; room *= 2) {
    Bytes unpacked(std::min(room, kMaxOutputSize));
    unpacked.resize(lzf_decompress(data.data(), data.size(), unpacked.data(), unpacked.size()));
    if (!unpacked.empty()) return unpacked;
    if (errno != E2BIG || room >= kMaxOutputSize) return std::nullopt;
  }
}

}  // namespace Kavento::Faceton::ClzfPlugin
