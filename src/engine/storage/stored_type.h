#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Kavento {

class EnumTable;

enum class StoredKind : uint8_t {
  Bool,
  Int8,
  UInt8,
  Int16,
  UInt16,
  Int32,
  UInt32,
  Int64,
  UInt64,
  Float,
  Double,
  Date,
  Text,
  Json,
  Enum,  ///< An EnumType.
  Optional,
  Shared,  ///< A NullableType.
  List,
  Array,
  Map,  ///< A CollectionType; the items of a map are pairs.
  Pair,
  Record,  ///< A RecordType.
};

/// What the JSON and MS-NRBF code knows of a C++ type, so that it need not be a template itself. There is one for each
/// type, made by TypeOf (type_of.h).
struct StoredType {
  StoredKind Kind;
  size_t Size;
  const std::type_info& Id;

  bool IsPrimitive() const { return Kind <= StoredKind::Date; }
  bool IsNullable() const { return Kind == StoredKind::Optional || Kind == StoredKind::Shared; }

  template <class Derived>
  const Derived& As() const {
    return static_cast<const Derived&>(*this);
  }
};

/// Types name each other through functions, as a record may contain itself.
using StoredTypeGetter = const StoredType& (*)();

struct EnumType : StoredType {
  StoredTypeGetter Underlying;
  /// Null unless it is a NAMED_ENUM.
  const EnumTable* Names;
};

struct NullableType : StoredType {
  StoredTypeGetter Inner;
  /// The value held, or nullptr.
  const void* (*Get)(const void* nullable);
  /// Makes it hold a new value, and answers that.
  void* (*Emplace)(void* nullable);
  void (*Reset)(void* nullable);
  /// For shared pointers only.
  std::shared_ptr<void> (*Share)(const void* nullable) = nullptr;
  void (*Adopt)(void* nullable, std::shared_ptr<void> value) = nullptr;
};

struct CollectionType : StoredType {
  using Visitor = std::function<void(const void* item)>;
  /// Fills a new item, and answers whether to keep it.
  using Filler = std::function<bool(void* item)>;

  StoredTypeGetter Item;
  size_t (*Count)(const void* collection);
  void (*ForEach)(const void* collection, const Visitor& visit);
  void (*Clear)(void* collection);
  /// An array of fixed length takes the item at `index`, if it has such a place; the others append it.
  void (*Add)(void* collection, size_t index, const Filler& fill);
};

struct StoredField {
  std::string_view Name;
  std::string_view JsonName;
  StoredTypeGetter Type;
  void* (*Locate)(void* record);

  const void* Of(const void* record) const { return Locate(const_cast<void*>(record)); }
};

struct RecordType : StoredType {
  std::vector<StoredField> Fields;

  void RenameInJson(std::string_view field, std::string_view member);
};

/// For a pair, the fields "key" and "value".
inline const StoredField& KeyField(const StoredType& pair) { return pair.As<RecordType>().Fields.front(); }
inline const StoredField& ValueField(const StoredType& pair) { return pair.As<RecordType>().Fields.back(); }

/// Reads a null into a value. False when that leaves nothing that a collection should keep as an item.
bool AssignNull(const StoredType& type, void* value);

}  // namespace Kavento
