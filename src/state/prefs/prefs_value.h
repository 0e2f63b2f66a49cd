/*
 * Wraps single entries of the key-value store as typed objects that load on first use and keep the
 * value in memory. The base class holds the cached value, the default and the update event, while
 * the derived classes supply Save and Load, which translate between their type and the strings or
 * ints of the store. A call to Set goes through the cache, then Save, then the event.
 */
#pragma once

#include <fmt/format.h>

#include <optional>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/injected.h"
#include "engine/core/string_utils.h"
#include "engine/storage/key_value_store.h"

namespace Kavento::Faceton {

/// One value of the settings store as an object. It reads the store once and then trusts what it has; it writes
/// through, but never saves the store to disk.
template <class T>
class PrefsValue {
 public:
  PrefsValue(std::string key, T defaultValue) : Key(std::move(key)), _defaultValue(std::move(defaultValue)) {}
  virtual ~PrefsValue() = default;

  // Hands out a reference into the cache: a change made through it reaches neither the store nor
  // the listeners by itself.
  T& Value() {
    if (!_value) _value = Load(_defaultValue);
    return *_value;
  }

  void Set(T value, bool isSilent = false) {
    // The cache has to change before Save(), because the overrides read it back through Value()
    // and would otherwise write the old value.
    _value = std::move(value);
    Save();
    // Raised even when the new value equals the old one, and after the store has it.
    if (!isSilent) OnUpdate.Raise(*_value);
  }

  const std::string Key;
  Event<T> OnUpdate;

 protected:
  virtual void Save() = 0;
  virtual T Load(const T& defaultValue) = 0;

  Injected<KeyValueStore> _store;

 private:
  T _defaultValue;
  std::optional<T> _value;
};

class PrefsString : public PrefsValue<std::string> {
 public:
  using PrefsValue::PrefsValue;

 protected:
  void Save() override { _store->SetString(Key, Value()); }
  std::string Load(const std::string& defaultValue) override { return _store->GetString(Key, defaultValue); }
};

class PrefsInt : public PrefsValue<int> {
 public:
  using PrefsValue::PrefsValue;

  void Add(int delta) { Set(Value() + delta); }
  void Multiply(int mult) { Set(Value() * mult); }
  // The cast drops the fraction: 5 times 1.5 is 7.5 and is set as 7.
  void Multiply(float mult) { Set(static_cast<int>(static_cast<float>(Value()) * mult)); }
  PrefsInt& operator++() {
    Add(1);
    return *this;
  }
  operator int() { return Value(); }

 protected:
  void Save() override { _store->SetInt(Key, Value()); }
  int Load(const int& defaultValue) override { return _store->GetInt(Key, defaultValue); }
};

class PrefsBool : public PrefsValue<bool> {
 public:
  using PrefsValue::PrefsValue;

 protected:
  void Save() override { _store->SetInt(Key, Value()); }
  // Only a stored 1 reads as true; any other number, such as 2, gives false.
  bool Load(const bool& defaultValue) override { return _store->GetInt(Key, defaultValue) == 1; }
};

class PrefsDateTime : public PrefsValue<DateTime> {
 public:
  using PrefsValue::PrefsValue;

 protected:
  void Save() override { _store->SetString(Key, std::to_string(Value().ToBinary())); }
  DateTime Load(const DateTime& defaultValue) override {
    const auto binary = ParseNumber<std::int64_t>(_store->GetString(Key));
    // The default covers both text that is no number and a number that FromBinary rejects.
    return binary ? DateTime::FromBinary(*binary).value_or(defaultValue) : defaultValue;
  }
};

/// A list as one text. An empty one reads back as the default.
template <class T>
class PrefsList : public PrefsValue<std::vector<T>> {
 public:
  PrefsList(std::string key, std::function<T(std::string_view)> converter, char separator,
            std::vector<T> defaultValue = {})
      : PrefsValue<std::vector<T>>(std::move(key), std::move(defaultValue)),
        _converter(std::move(converter)),
        _separator(separator) {}

  /// For after a change made in place.
  void ForceSave() { Save(); }

 protected:
  void Save() override {
    // With ',' as separator, the items 1, 2 and 3 become "1,2,3". Items are joined unescaped, so
    // none may contain the separator, or it would load as two.
    this->_store->SetString(this->Key, fmt::format("{}", fmt::join(this->Value(), std::string_view(&_separator, 1))));
  }

  std::vector<T> Load(const std::vector<T>& defaultValue) override {
    const std::string text = this->_store->GetString(this->Key);
    if (text.empty()) return defaultValue;
    std::vector<T> items;
    for (const std::string_view piece : SplitViews(text, _separator)) {
      // Empty pieces are skipped, so "1,,2" gives two items and the converter never gets an empty
      // view. Text made of separators alone gives an empty list, not the default.
      if (!piece.empty()) items.push_back(_converter(piece));
    }
    return items;
  }

 private:
  std::function<T(std::string_view)> _converter;
  char _separator;
};

}  // namespace Kavento::Faceton
