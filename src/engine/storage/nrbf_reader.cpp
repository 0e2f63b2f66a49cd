/*
 * Builds a value by following the expected type and fetching from the graph what each part of it
 * needs. Read handles nulls and depth, Build picks a method by kind, and the methods for
 * containers and records call Read again for their parts. One budget is shared by the whole read
 * and pays for text, items and member lookups. Shared objects, class names and field matches are
 * remembered for the length of that read.
 */
#include <cstring>

#include "engine/storage/json.h"
#include "engine/storage/nrbf.h"
#include "engine/storage/nrbf_graph.h"

namespace Kavento {
namespace Nrbf {
namespace {

/// References and runs of nulls let a few bytes stand for a great deal. Honest streams stay far below this.
constexpr size_t kBuiltBytesPerStreamByte = 24;
// A stream of 100 bytes may spend 16384 + 24 * 100 = 18784.
constexpr size_t kBuiltBytesForFree = 16 * 1024;

/// A private field of a base class is written as "Base+field".
std::string_view FieldName(std::string_view member) { return member.substr(member.rfind('+') + 1); }

DateTime DateFrom(uint64_t word) {
  // The mask clears the top two bits, so the ticks cannot be negative and only the upper bound
  // needs a test.
  const auto ticks = static_cast<int64_t>(word & ((uint64_t{1} << kDateKindShift) - 1));
  if (ticks > DateTime::kMaxTicks) Reject("a date out of range");
  // A fourth kind marks the local hour that occurs twice when the clocks go back.
  return DateTime(ticks, std::min(static_cast<DateTimeKind>(word >> kDateKindShift), DateTimeKind::Local));
}

/// Builds values of the expected types from a graph.
class Reader {
 public:
  explicit Reader(ByteView stream)
      : _graph(stream), _budget(kBuiltBytesForFree + kBuiltBytesPerStreamByte * stream.size()) {}

  void ReadRoot(const StoredType& type, void* out) { Read(_graph.Root(), type, out); }

 private:
  /// False when a null left nothing to keep.
  bool Read(Value value, const StoredType& type, void* out) {
    if (value.Is == Value::Form::Nulls) return AssignNull(type, out);
    // An object that contains itself would be expanded without end, and this count stops it.
    // Optional and shared wrappers take a level of their own, as they pass the same value to Read
    // again.
    if (++_depth > kMaxDepth) Reject("objects are nested too deeply, or contain themselves");
    bool isComplete = true;
    if (type.Kind == StoredKind::Pair) {
      // Only a pair can be incomplete without being null itself. The result reaches the item
      // callback in ReadItems.
      isComplete = ReadPair(value, type, out);
    } else {
      Build(value, type, out);
    }
    --_depth;
    return isComplete;
  }

  void Build(Value value, const StoredType& type, void* out) {
    switch (type.Kind) {
      case StoredKind::Text:
        *static_cast<std::string*>(out) = ReadText(value);
        return;
      case StoredKind::Json:
        *static_cast<Json*>(out) = Json::Parse(ReadText(value));
        return;
      // An enum is an object whose one relevant member holds the number, which must be written in
      // the enum's underlying type.
      case StoredKind::Enum:
        return ReadPrimitive(Member(Instance(value), kEnumMember), type.As<EnumType>().Underlying(), out);
      case StoredKind::Optional:
        return ReadOptional(value, type.As<NullableType>(), out);
      case StoredKind::Shared:
        return ReadShared(value, type.As<NullableType>(), out);
      case StoredKind::Array:
        return ReadItems(value, std::nullopt, type.As<CollectionType>(), out);
      case StoredKind::List:
        return ReadList(Instance(value, kListClass), type.As<CollectionType>(), out);
      case StoredKind::Map:
        return ReadMap(Instance(value, kDictionaryClass), type.As<CollectionType>(), out);
      case StoredKind::Record:
        return ReadRecord(Instance(value), type.As<RecordType>(), out);
      default:
        return ReadPrimitive(value, type, out);
    }
  }

  void ReadPrimitive(Value value, const StoredType& type, void* out) const {
    const ByteView bytes = _graph.BytesOf(value, PrimitiveOf(type));
    // Any byte but 0 counts as true. Copying the byte itself could leave a bool that is neither
    // true nor false.
    if (type.Kind == StoredKind::Bool) {
      *static_cast<bool*>(out) = bytes.front() != 0;
    } else if (type.Kind == StoredKind::Date) {
      uint64_t word;
      std::memcpy(&word, bytes.data(), sizeof word);
      *static_cast<DateTime*>(out) = DateFrom(word);
    } else {
      std::memcpy(out, bytes.data(), bytes.size());
    }
  }

  // Each use is charged, not each string, because every reference makes a copy: 100 references to
  // one text of 1000 bytes cost 100000.
  std::string_view ReadText(Value value) {
    const std::string_view text = _graph.TextOf(value);
    Spend(text.size());
    return text;
  }

  void ReadOptional(Value value, const NullableType& type, void* out) { Read(value, type.Inner(), type.Emplace(out)); }

  // Objects that are referred to twice become one shared object. The key includes the type, since
  // one id may be read as different types. A bare primitive is left out, because its Data is an
  // offset and not an id.
  void ReadShared(Value value, const NullableType& type, void* out) {
    const std::pair key{value.Data, &type};
    const bool isObject = value.Is == Value::Form::Reference;
    if (const auto built = _shared.find(key); isObject && built != _shared.end()) return type.Adopt(out, built->second);
    Spend(type.Inner().Size);
    Read(value, type.Inner(), type.Emplace(out));
    // It is remembered only once complete, so a reference back to it from inside finds nothing
    // here and ends at the depth limit.
    if (isObject) _shared.emplace(key, type.Share(out));
  }

  void ReadItems(Value array, std::optional<uint32_t> count, const CollectionType& type, void* out) {
    const StoredType& itemType = type.Item();
    size_t index = 0;
    // Items that the field held by default must not mix with those of the stream.
    type.Clear(out);
    _graph.ForEachItem(array, count, [&](Value value) {
      // Nulls are charged too, as a record of five bytes can stand for a very long run of them.
      Spend(itemType.Size);
      type.Add(out, index++, [&](void* item) { return Read(value, itemType, item); });
    });
  }

  void ReadList(const Node& list, const CollectionType& type, void* out) {
    int32_t size = 0;
    ReadPrimitive(Member(list, kListSizeMember), TypeOf<int32_t>(), &size);
    // The array may be longer than the list, and only its first items count. A negative size turns
    // into a huge one, -1 into 4294967295, and meets the same length check as any other.
    ReadItems(Member(list, kListItemsMember), static_cast<uint32_t>(size), type, out);
  }

  void ReadMap(const Node& dictionary, const CollectionType& type, void* out) {
    const Value pairs = Member(dictionary, kDictionaryPairsMember);
    // A dictionary without pairs, or with null for them, reads as empty.
    if (pairs.Is == Value::Form::Nulls) return type.Clear(out);
    ReadItems(pairs, std::nullopt, type, out);
  }

  bool ReadPair(Value value, const StoredType& type, void* out) {
    const Node& pair = Instance(value, kPairClass);
    // The first part that a null leaves with nothing to keep ends the pair, and the parts after it
    // are not read.
    return std::ranges::all_of(type.As<RecordType>().Fields, [&](const StoredField& field) {
      return Read(Member(pair, field.Name), field.Type(), field.Locate(out));
    });
  }

  void ReadRecord(const Node& instance, const RecordType& type, void* out) {
    if (instance.Type->Name != NameOf(type)) Reject(fmt::format("a {} was expected", NameOf(type)));
    // The reference outlives the nested reads below, though they may add entries to the map,
    // because std::map leaves its elements in place.
    const std::vector<const StoredField*>& fields = FieldsOfMembers(*instance.Type, type);
    // Ignored members are charged as well, since the loop passes them again for each reference to
    // the object.
    Spend(fields.size());
    for (size_t i = 0; i < fields.size(); ++i) {
      if (fields[i]) Read(instance.Values[i], fields[i]->Type(), fields[i]->Locate(out));
    }
  }

  const std::string& NameOf(const RecordType& type) {
    std::string& name = _names[&type];
    if (name.empty()) name = ClassName(type);
    return name;
  }

  /// For each member of a class, the field that takes it, or nullptr.
  const std::vector<const StoredField*>& FieldsOfMembers(const Class& written, const RecordType& type) {
    const auto [known, isNew] = _fields.try_emplace({&written, &type});
    if (!isNew) return known->second;
    for (const std::string_view member : written.MemberNames) {
      // A name without '+' is kept whole: rfind gives npos, and npos + 1 wraps to 0.
      const auto field = std::ranges::find(type.Fields, FieldName(member), &StoredField::Name);
      known->second.push_back(field == type.Fields.end() ? nullptr : &*field);
    }
    return known->second;
  }

  const Node& Instance(Value value, std::string_view genericClass = {}) const {
    const Node& instance = _graph.Resolve(value, Node::Form::Instance);
    // Only the start of a generic name is compared; the items are checked against their types as
    // they are read. The default, an empty name, accepts any class, and ReadRecord then compares
    // the full name.
    if (!instance.Type->Name.starts_with(genericClass)) Reject(fmt::format("a {} was expected", genericClass));
    return instance;
  }

  /// Null when the instance has no such member.
  Value Member(const Node& instance, std::string_view name) {
    const std::vector<std::string_view>& names = instance.Type->MemberNames;
    // The search is linear, so its cost is charged by the number of names.
    Spend(names.size());
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? Value{} : instance.Values[found - names.begin()];
  }

  void Spend(size_t bytes) {
    // The test comes before the subtraction, as the unsigned budget would wrap. Nothing is ever
    // given back.
    if (bytes > _budget) Reject("the stream unfolds into far more than its length");
    _budget -= bytes;
  }

  const Graph _graph;
  size_t _budget;
  int _depth = 0;
  std::map<std::pair<uint32_t, const NullableType*>, std::shared_ptr<void>> _shared;
  std::map<const RecordType*, std::string> _names;
  std::map<std::pair<const Class*, const RecordType*>, std::vector<const StoredField*>> _fields;
};

}  // namespace
}  // namespace Nrbf

// The value is filled in place, so it may be partly written when this throws.
void ReadNrbf(ByteView stream, const StoredType& type, void* value) { Nrbf::Reader(stream).ReadRoot(type, value); }

}  // namespace Kavento
