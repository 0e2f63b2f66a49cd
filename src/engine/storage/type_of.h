#pragma once

#include <array>
#include <bit>
#include <boost/describe/bases.hpp>
#include <boost/describe/members.hpp>

#include "engine/core/date_time.h"
#include "engine/core/named_enum.h"
#include "engine/core/types.h"
#include "engine/storage/record.h"
#include "engine/storage/stored_type.h"

namespace Kavento {

class Json;

/// The description of any type that record.h lists.
template <class T>
const StoredType& TypeOf();

/// One overload of Describe for each family of types, chosen by a null pointer to the type.
namespace Description {

template <class T>
StoredType Plain(StoredKind kind) {
  return {kind, sizeof(T), typeid(T)};
}

StoredType Describe(bool*);
StoredType Describe(float*);
StoredType Describe(double*);
StoredType Describe(DateTime*);
StoredType Describe(std::string*);
StoredType Describe(Json*);

template <std::integral T>
StoredType Describe(T*) {
  using enum StoredKind;
  constexpr StoredKind kByWidth[][2] = {{UInt8, Int8}, {UInt16, Int16}, {UInt32, Int32}, {UInt64, Int64}};
  return Plain<T>(kByWidth[std::countr_zero(sizeof(T))][std::is_signed_v<T>]);
}

template <class T>
  requires std::is_enum_v<T>
EnumType Describe(T*) {
  EnumType type{Plain<T>(StoredKind::Enum), TypeOf<std::underlying_type_t<T>>, nullptr};
  if constexpr (NamedEnum<T>) type.Names = &NamesOfEnum(T{});
  return type;
}

template <class Nullable, class T>
NullableType DescribeNullable(StoredKind kind, void* (*emplace)(void*)) {
  const auto get = [](const void* nullable) -> const void* {
    const auto& held = *static_cast<const Nullable*>(nullable);
    return held ? &*held : nullptr;
  };
  return {Plain<Nullable>(kind), TypeOf<T>, get, emplace, [](void* self) { static_cast<Nullable*>(self)->reset(); }};
}

template <class T>
NullableType Describe(std::optional<T>*) {
  return DescribeNullable<std::optional<T>, T>(
      StoredKind::Optional, [](void* self) -> void* { return &static_cast<std::optional<T>*>(self)->emplace(T{}); });
}

template <class T>
NullableType Describe(std::shared_ptr<T>*) {
  using Pointer = std::shared_ptr<T>;
  NullableType type = DescribeNullable<Pointer, T>(StoredKind::Shared, [](void* self) -> void* {
    return (*static_cast<Pointer*>(self) = std::make_shared<T>()).get();
  });
  type.Share = [](const void* self) -> std::shared_ptr<void> { return *static_cast<const Pointer*>(self); };
  type.Adopt = [](void* self, std::shared_ptr<void> value) {
    *static_cast<Pointer*>(self) = std::static_pointer_cast<T>(value);
  };
  return type;
}

template <class Collection>
CollectionType DescribeCollection(StoredKind kind) {
  using Item = typename Collection::value_type;
  constexpr bool kIsFixed = !requires(Collection collection) { collection.clear(); };
  const auto count = [](const void* self) { return static_cast<const Collection*>(self)->size(); };
  const auto forEach = [](const void* self, const CollectionType::Visitor& visit) {
    for (const Item& item : *static_cast<const Collection*>(self)) visit(&item);
  };
  const auto clear = [](void* self) { *static_cast<Collection*>(self) = Collection(); };
  const auto add = [](void* self, [[maybe_unused]] size_t index, const CollectionType::Filler& fill) {
    auto& collection = *static_cast<Collection*>(self);
    Item item{};
    if (!fill(&item)) return;
    if constexpr (kIsFixed) {
      if (index < collection.size()) collection[index] = std::move(item);
    } else if constexpr (requires { typename Collection::key_type; }) {
      collection[std::move(item.first)] = std::move(item.second);
    } else {
      collection.push_back(std::move(item));
    }
  };
  return {Plain<Collection>(kind), TypeOf<Item>, count, forEach, clear, add};
}

template <class T>
CollectionType Describe(std::vector<T>*) {
  return DescribeCollection<std::vector<T>>(std::is_same_v<T, uint8_t> ? StoredKind::Array : StoredKind::List);
}

template <class T>
CollectionType Describe(Array<T>*) {
  return DescribeCollection<Array<T>>(StoredKind::Array);
}

template <class T, size_t Length>
CollectionType Describe(std::array<T, Length>*) {
  return DescribeCollection<std::array<T, Length>>(StoredKind::Array);
}

template <class Key, class Value>
CollectionType Describe(OrderedMap<Key, Value>*) {
  return DescribeCollection<OrderedMap<Key, Value>>(StoredKind::Map);
}

template <class Record, auto Member>
StoredField FieldOf(std::string_view name) {
  using Value = std::remove_reference_t<decltype(std::declval<Record&>().*Member)>;
  return {name, name, TypeOf<Value>, [](void* record) -> void* { return &(static_cast<Record*>(record)->*Member); }};
}

template <class Key, class Value>
RecordType Describe(std::pair<Key, Value>*) {
  using Pair = std::pair<Key, Value>;
  return {Plain<Pair>(StoredKind::Pair), {FieldOf<Pair, &Pair::first>("key"), FieldOf<Pair, &Pair::second>("value")}};
}

template <class T>
concept DescribedRecord = boost::describe::has_describe_members<T>::value;

/// Adds the fields that `Part`, which is the record or one of its bases, contributes.
template <class Record, class Part>
void AddFields(std::vector<StoredField>& fields) {
  if constexpr (DescribedRecord<Part>) {
    using namespace boost::describe;
    [&]<template <class...> class List, class... Base>(List<Base...>) {
      (AddFields<Record, typename Base::type>(fields), ...);
    }(describe_bases<Part, mod_any_access>());
    [&]<template <class...> class List, class... Member>(List<Member...>) {
      (fields.push_back(FieldOf<Record, Member::pointer>(Member::name)), ...);
    }(describe_members<Part, mod_any_access>());
  }
}

template <DescribedRecord T>
RecordType Describe(T*) {
  RecordType type{Plain<T>(StoredKind::Record), {}};
  AddFields<T, T>(type.Fields);
  if constexpr (requires { T::kJsonNames; }) {
    for (const JsonName& name : T::kJsonNames) type.RenameInJson(name.Field, name.Member);
  }
  return type;
}

}  // namespace Description

template <class T>
const StoredType& TypeOf() {
  // Never destroyed: a worker may still be saving while the process ends.
  static const auto* const type = new auto(Description::Describe(static_cast<T*>(nullptr)));
  return *type;
}

}  // namespace Kavento
