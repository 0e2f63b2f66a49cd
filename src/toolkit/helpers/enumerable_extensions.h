#pragma once

#include <algorithm>
#include <ranges>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/types.h"

/// Shuffles and random picks, drawn from the game's one source of randomness.
namespace Kavento::Faceton::IEnumerableExtensions {

template <std::ranges::range Range>
auto GetShuffled(const Range& source) {
  std::vector<std::ranges::range_value_t<Range>> shuffled(std::begin(source), std::end(source));
  for (int count = static_cast<int>(shuffled.size()); count > 1; --count) {
    std::iter_swap(shuffled.begin() + count - 1, shuffled.begin() + Random::Range(0, count));
  }
  return shuffled;
}

template <class Key, class Value>
OrderedMap<Key, Value> ShuffleDictionary(const OrderedMap<Key, Value>& dictionary) {
  const auto pairs = GetShuffled(dictionary.values_container());
  return {pairs.begin(), pairs.end()};
}

/// Deals the values out anew; the keys keep their order.
template <class Key, class Value>
void ShuffleDictionaryValues(OrderedMap<Key, Value>& dictionary) {
  auto entry = dictionary.begin();
  for (auto& pair : GetShuffled(dictionary.values_container())) (entry++).value() = std::move(pair.second);
}

/// The default value for an empty collection.
template <std::ranges::sized_range Range>
std::ranges::range_value_t<Range> GetRandom(const Range& collection) {
  if (std::empty(collection)) return {};
  return *std::next(std::begin(collection), Random::Range(0, static_cast<int>(std::size(collection))));
}

/// The default value when everything is excluded.
template <std::ranges::range Range, std::ranges::range Excluded>
std::ranges::range_value_t<Range> GetRandom(const Range& collection, const Excluded& excluding) {
  std::vector<std::ranges::range_value_t<Range>> candidates;
  for (const auto& element : collection) {
    if (std::ranges::find(excluding, element) == std::end(excluding)) candidates.push_back(element);
  }
  return GetRandom(candidates);
}

}  // namespace Kavento::Faceton::IEnumerableExtensions
