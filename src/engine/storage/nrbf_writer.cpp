#include "engine/storage/json.h"
#include "engine/storage/nrbf.h"
#include "engine/storage/nrbf_format.h"

namespace Kavento {
namespace Nrbf {
namespace {

constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
constexpr int32_t kNoHeaders = -1;
constexpr int32_t kCollectionVersion = 0;

/// How a member, or the items of an array, are declared.
struct Declaration {
  BinaryType Type;
  PrimitiveType Primitive = PrimitiveType::None;
  std::string ClassName = {};
};

struct Member {
  std::string_view Name;
  Declaration Declared;
};

const Declaration kInt32{BinaryType::Primitive, PrimitiveType::Int32};

Declaration DeclareClass(const StoredType& type) {
  return {.Type = IsOwnClass(type) ? BinaryType::Class : BinaryType::SystemClass, .ClassName = ClassName(type)};
}

bool IsString(const StoredType& type) {
  if (type.IsNullable()) return IsString(type.As<NullableType>().Inner());
  return type.Kind == StoredKind::Text || type.Kind == StoredKind::Json;
}

Declaration DeclareArrayOf(const StoredType& item) {
  if (item.IsPrimitive()) return {BinaryType::PrimitiveArray, PrimitiveOf(item)};
  if (IsString(item)) return {BinaryType::StringArray};
  Declaration array = DeclareClass(item);
  array.ClassName += "[]";
  return array;
}

/// The collection, if the type is an array or may hold one.
const CollectionType* AsArray(const StoredType& type) {
  if (type.IsNullable()) return AsArray(type.As<NullableType>().Inner());
  return type.Kind == StoredKind::Array ? &type.As<CollectionType>() : nullptr;
}

Declaration Declare(const StoredType& type) {
  if (type.IsPrimitive()) return {BinaryType::Primitive, PrimitiveOf(type)};
  if (IsString(type)) return {BinaryType::String};
  if (const CollectionType* array = AsArray(type)) return DeclareArrayOf(array->Item());
  return DeclareClass(type);
}

/// The class of the comparer that a dictionary with such keys has by default.
std::string ComparerName(const CollectionType& map) {
  const StoredType& key = KeyField(map.Item()).Type();
  return fmt::format("System.Collections.Generic.{}EqualityComparer`1[{}]",
                     key.IsPrimitive() || IsString(key) ? "Generic" : "Object", GenericArgument(key));
}

std::vector<Member> MembersOf(const StoredType& type) {
  if (type.Kind == StoredKind::Enum) return {{kEnumMember, Declare(type.As<EnumType>().Underlying())}};
  if (type.Kind == StoredKind::List) {
    const Declaration items = DeclareArrayOf(type.As<CollectionType>().Item());
    return {{kListItemsMember, items}, {kListSizeMember, kInt32}, {"_version", kInt32}};
  }
  if (type.Kind == StoredKind::Map) {
    const auto& map = type.As<CollectionType>();
    const Declaration comparer{.Type = BinaryType::SystemClass, .ClassName = ComparerName(map)};
    const Declaration pairs = DeclareArrayOf(map.Item());
    return {{"Version", kInt32}, {"Comparer", comparer}, {"HashSize", kInt32}, {kDictionaryPairsMember, pairs}};
  }
  std::vector<Member> members;
  for (const StoredField& field : type.As<RecordType>().Fields) members.push_back({field.Name, Declare(field.Type())});
  return members;
}

/// Writes strings and value types where they occur, and every other object after the one that first refers to it.
class Writer {
 public:
  Bytes WriteStream(const StoredType& type, const void* root) && {
    Put(RecordTag::SerializedStreamHeader, kRootId, kNoHeaders, kMajorVersion, kMinorVersion);
    Put(RecordTag::BinaryLibrary, kLibraryId);
    PutString(kOwnLibrary);
    WriteObject(kRootId, type, root);
    for (; !_postponed.empty(); _postponed.pop_front()) _postponed.front()();
    Put(RecordTag::MessageEnd);
    return std::move(_stream);
  }

 private:
  void PutBytes(const void* data, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    _stream.insert(_stream.end(), bytes, bytes + size);
  }

  void Put(auto... values) { (PutBytes(&values, sizeof values), ...); }

  void PutString(std::string_view text) {
    size_t length = text.size();
    for (; length >= kLengthContinues; length >>= kLengthBits) Put(static_cast<uint8_t>(length | kLengthContinues));
    Put(static_cast<uint8_t>(length));
    PutBytes(text.data(), text.size());
  }

  void PutPrimitive(const StoredType& type, const void* value) {
    if (type.Kind != StoredKind::Date) return PutBytes(value, type.Size);
    const auto& date = *static_cast<const DateTime*>(value);
    Put(static_cast<uint64_t>(date.Ticks()) | static_cast<uint64_t>(date.Kind()) << kDateKindShift);
  }

  void PutDetails(const Declaration& declared) {
    if (declared.Primitive != PrimitiveType::None) Put(declared.Primitive);
    if (!declared.ClassName.empty()) PutString(declared.ClassName);
    if (declared.Type == BinaryType::Class) Put(kLibraryId);
  }

  void PutClass(int32_t id, std::string_view name, bool isOwn, const std::vector<Member>& members) {
    Put(isOwn ? RecordTag::ClassWithMembersAndTypes : RecordTag::SystemClassWithMembersAndTypes, id);
    PutString(name);
    Put(static_cast<int32_t>(members.size()));
    for (const Member& member : members) PutString(member.Name);
    for (const Member& member : members) Put(member.Declared.Type);
    for (const Member& member : members) PutDetails(member.Declared);
    if (isOwn) Put(kLibraryId);
  }

  /// Only the first instance of a class describes it.
  void BeginInstance(int32_t id, const StoredType& type) {
    const auto [first, isFirst] = _firstInstances.try_emplace(&type, id);
    if (isFirst) return PutClass(id, ClassName(type), IsOwnClass(type), MembersOf(type));
    Put(RecordTag::ClassWithId, id, first->second);
  }

  /// Writes a reference now and its object later.
  int32_t Postpone(auto write) {
    const int32_t id = ++_lastId;
    Put(RecordTag::MemberReference, id);
    _postponed.emplace_back([write, id] { write(id); });
    return id;
  }

  int32_t PostponeObject(const StoredType& type, const void* value) {
    return Postpone([this, &type, value](int32_t id) { WriteObject(id, type, value); });
  }

  void PostponeItems(const CollectionType& type, const void* collection) {
    Postpone([this, &type, collection](int32_t id) { WriteArray(id, type, collection); });
  }

  void WriteValue(const StoredType& type, const void* value) {
    if (type.IsPrimitive()) return PutPrimitive(type, value);
    if (type.IsNullable()) return WriteNullable(type.As<NullableType>(), value);
    if (IsString(type)) return WriteObject(++_lastId, type, value);
    // Nothing can refer to a value type, which a negative id tells the reader.
    if (type.Kind == StoredKind::Enum || type.Kind == StoredKind::Pair) return WriteObject(-++_lastId, type, value);
    PostponeObject(type, value);
  }

  void WriteNullable(const NullableType& type, const void* nullable) {
    const StoredType& inner = type.Inner();
    const void* value = type.Get(nullable);
    if (!value) return Put(RecordTag::ObjectNull);
    if (inner.IsPrimitive()) Put(RecordTag::MemberPrimitiveTyped, PrimitiveOf(inner));
    if (type.Kind == StoredKind::Optional) return WriteValue(inner, value);

    int32_t& id = _sharedIds[{value, &inner}];
    if (id != 0) return Put(RecordTag::MemberReference, id);
    id = PostponeObject(inner, value);
  }

  void WriteObject(int32_t id, const StoredType& type, const void* value) {
    switch (type.Kind) {
      case StoredKind::Text:
        return WriteString(id, *static_cast<const std::string*>(value));
      case StoredKind::Json:
        return WriteString(id, static_cast<const Json*>(value)->Text());
      case StoredKind::Enum:
        BeginInstance(id, type);
        return PutPrimitive(type.As<EnumType>().Underlying(), value);
      case StoredKind::Array:
        return WriteArray(id, type.As<CollectionType>(), value);
      case StoredKind::List:
        return WriteList(id, type.As<CollectionType>(), value);
      case StoredKind::Map:
        return WriteMap(id, type.As<CollectionType>(), value);
      case StoredKind::Pair:
      case StoredKind::Record:
        return WriteRecord(id, type.As<RecordType>(), value);
      default:
        throw std::invalid_argument("The root of an MS-NRBF stream is a record or a collection");
    }
  }

  void WriteString(int32_t id, std::string_view text) {
    Put(RecordTag::BinaryObjectString, id);
    PutString(text);
  }

  void WriteArray(int32_t id, const CollectionType& type, const void* collection) {
    constexpr int32_t kRank = 1;
    const StoredType& item = type.Item();
    const auto length = static_cast<int32_t>(type.Count(collection));
    if (item.IsPrimitive()) {
      Put(RecordTag::ArraySinglePrimitive, id, length, PrimitiveOf(item));
    } else if (IsString(item)) {
      Put(RecordTag::ArraySingleString, id, length);
    } else {
      const Declaration declared = Declare(item);
      const auto shape = AsArray(item) ? BinaryArrayType::Jagged : BinaryArrayType::Single;
      Put(RecordTag::BinaryArray, id, shape, kRank, length, declared.Type);
      PutDetails(declared);
    }
    type.ForEach(collection, [&](const void* value) { WriteValue(item, value); });
  }

  void WriteList(int32_t id, const CollectionType& type, const void* list) {
    BeginInstance(id, type);
    PostponeItems(type, list);
    Put(static_cast<int32_t>(type.Count(list)), kCollectionVersion);
  }

  void WriteMap(int32_t id, const CollectionType& type, const void* map) {
    BeginInstance(id, type);
    Put(kCollectionVersion);
    Postpone([this, &type](int32_t comparerId) { PutClass(comparerId, ComparerName(type), false, {}); });
    Put(static_cast<int32_t>(type.Count(map)));
    PostponeItems(type, map);
  }

  void WriteRecord(int32_t id, const RecordType& type, const void* record) {
    BeginInstance(id, type);
    for (const StoredField& field : type.Fields) WriteValue(field.Type(), field.Of(record));
  }

  Bytes _stream;
  int32_t _lastId = kLibraryId;
  std::deque<std::function<void()>> _postponed;
  std::map<const StoredType*, int32_t> _firstInstances;
  std::map<std::pair<const void*, const StoredType*>, int32_t> _sharedIds;
};

}  // namespace
}  // namespace Nrbf

Bytes ToNrbf(const StoredType& type, const void* value) { return Nrbf::Writer().WriteStream(type, value); }

}  // namespace Kavento
