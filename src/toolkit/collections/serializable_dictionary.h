#pragma once

#include <optional>
#include <vector>

#include "engine/core/types.h"

namespace Kavento::Faceton {

/// An ordered map that can travel as two parallel arrays. Outside the two hooks the map is the truth.
template <class Key, class Value>
class SerializableDictionary : public OrderedMap<Key, Value> {
 public:
  using Map = OrderedMap<Key, Value>;
  using Map::Map;

  SerializableDictionary() = default;
  explicit SerializableDictionary(const Map& dict) : Map(dict) {}

  void CopyFrom(const Map& dict) { Map::operator=(dict); }

  Value GetValueOrDefault(const Key& key, Value defaultValue = {}) const {
    const auto entry = this->find(key);
    return entry != this->end() ? entry->second : defaultValue;
  }

  void OnBeforeSerialize() {
    m_keys.emplace();
    m_values.emplace();
    for (const auto& [key, value] : *this) {
      m_keys->push_back(key);
      m_values->push_back(value);
    }
  }

  /// Arrays that are missing or differ in length change nothing.
  void OnAfterDeserialize() {
    if (!m_keys || !m_values || m_keys->size() != m_values->size()) return;
    this->clear();
    for (size_t i = 0; i < m_keys->size(); ++i) this->insert_or_assign((*m_keys)[i], (*m_values)[i]);
    m_keys.reset();
    m_values.reset();
  }

  std::optional<std::vector<Key>> m_keys;
  std::optional<std::vector<Value>> m_values;
};

}  // namespace Kavento::Faceton
