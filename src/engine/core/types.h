#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace Kavento {

/// A callback. One that may outlive whoever made it is wrapped in Guarded().
template <class... Args>
using Action = std::function<void(Args...)>;

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// A hash map that keeps insertion order. Its iterators give write access through value(); erasing is linear.
template <class Key, class Value>
using OrderedMap = tsl::ordered_map<Key, Value, std::hash<Key>, std::equal_to<Key>,
                                    std::allocator<std::pair<Key, Value>>, std::vector<std::pair<Key, Value>>>;

}  // namespace Kavento
