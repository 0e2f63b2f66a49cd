#pragma once

#include <optional>

#include "engine/core/types.h"

/// LZF without a header, the form in which images are served and shipped. Safe on any thread.
namespace Kavento::Faceton::ClzfPlugin {

inline constexpr size_t kMaxOutputSize = 64 << 20;

/// Nothing for no data.
std::optional<Bytes> Compress(ByteView data);
/// Nothing for no data, for damaged data, and for data that would exceed kMaxOutputSize.
std::optional<Bytes> Decompress(ByteView data);

}  // namespace Kavento::Faceton::ClzfPlugin
