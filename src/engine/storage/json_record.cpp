/*
 * Converts C++ values to JSON and back by walking the StoredType that describes them, so no record
 * needs code of its own here. Values are passed as untyped pointers, and each must point to an
 * object of exactly the type described, since the kind alone decides the cast. ToJson and Reader
 * both switch on that kind and recurse into items, pairs and fields. In strict mode the first
 * value that does not fit throws with its place; otherwise it is skipped and reading goes on.
 */
#include "engine/storage/json_record.h"

#include <cstring>

#include "engine/core/string_utils.h"

namespace Kavento {
namespace {

/// Calls `visit` with a zero of the C++ type of a number.
auto VisitNumberType(StoredKind kind, auto visit) {
  // Kinds that are no numbers would be taken for a double, so callers must sort them out first, as
  // the switches in ToJson and Convert do.
  switch (kind) {
    case StoredKind::Int8:
      return visit(int8_t{});
    case StoredKind::UInt8:
      return visit(uint8_t{});
    case StoredKind::Int16:
      return visit(int16_t{});
    case StoredKind::UInt16:
      return visit(uint16_t{});
    case StoredKind::Int32:
      return visit(int32_t{});
    case StoredKind::UInt32:
      return visit(uint32_t{});
    case StoredKind::Int64:
      return visit(int64_t{});
    case StoredKind::UInt64:
      return visit(uint64_t{});
    case StoredKind::Float:
      return visit(float{});
    default:
      return visit(double{});
  }
}

/// What a JSON number cannot hold is written as text, which reads back as the number.
Json NumberToJson(StoredKind kind, const void* value) {
  return VisitNumberType(kind, [value]<class Number>(Number number) -> Json {
    // The parameter only carries the type; its zero is overwritten with the stored bytes.
    std::memcpy(&number, value, sizeof number);
    if constexpr (std::is_integral_v<Number>) {
      // A uint64_t of 18446744073709551615 does not fit int64_t and becomes the text
      // "18446744073709551615".
      return std::in_range<int64_t>(number) ? Json(number) : fmt::to_string(number);
    } else {
      return std::isfinite(number) ? Json(number) : fmt::to_string(number);
    }
  });
}

/// The text of a string, a number or a flag.
std::optional<std::string> PlainText(const Json& json) {
  if (json.IsString()) return json.AsString();
  // Tested before IsNumber, which would send a large integer through a double and lose digits.
  if (json.IsInteger()) return fmt::to_string(json.AsInteger());
  if (json.IsNumber()) return fmt::to_string(json.AsDouble());
  if (json.IsBool()) return json.Text();
  return std::nullopt;
}

/// Going through the digits checks the range, and rounds a float once.
bool ReadNumber(const Json& json, StoredKind kind, void* value) {
  // 12 and "12" are thus read alike. Null, arrays and objects have no plain text and arrive as an
  // empty one.
  const std::string digits = PlainText(json).value_or("");
  return VisitNumberType(kind, [&]<class Number>(Number) {
    const std::optional<Number> number = ParseNumber<Number>(digits);
    // Written only on success, so a failed read leaves the value that was there.
    if (number) std::memcpy(value, &*number, sizeof(Number));
    return number.has_value();
  });
}

std::optional<bool> FlagFrom(const Json& json) {
  // Any number but zero is true. The text "1" is no flag, while "TRUE" is one.
  if (json.IsNumber()) return json.AsDouble() != 0;
  if (json.IsBool()) return json.AsBool();
  if (EqualsIgnoreCase(json.AsString(), "true")) return true;
  if (EqualsIgnoreCase(json.AsString(), "false")) return false;
  return std::nullopt;
}

// T must be the very type that `value` points to, as the cast checks nothing. An empty `read`
// leaves the target alone.
template <class T>
bool Assign(std::optional<T> read, void* value) {
  if (read) *static_cast<T*>(value) = std::move(*read);
  return read.has_value();
}

bool ReadEnum(const Json& json, const EnumType& type, void* value) {
  const StoredKind underlying = type.Underlying().Kind;
  // A number is taken whether or not the enum has a name for it, but it must fit the underlying
  // type.
  if (ReadNumber(json, underlying, value)) return true;
  if (!type.Names) return false;
  for (const EnumTable::Member& member : type.Names->Members()) {
    // The member's number takes the same way as a number in the JSON, so it is written in the
    // width of the underlying type.
    if (EqualsIgnoreCase(member.name, json.AsString())) return ReadNumber(member.value, underlying, value);
  }
  return false;
}

std::string DateToText(DateTime date) {
  // The fraction is left out when it is zero, which keeps whole seconds short.
  const bool hasFraction = date.Ticks() % TimeSpan::kTicksPerSecond != 0;
  const DateTime written = date.Kind() == DateTimeKind::Local ? date.ToUniversalTime() : date;
  // A local date has been converted and so gets the Z. One that is neither local nor UTC is
  // written without it.
  return written.ToString(hasFraction ? "yyyy-MM-ddTHH:mm:ss.fffffff" : "yyyy-MM-ddTHH:mm:ss") +
         (written.Kind() == DateTimeKind::Utc ? "Z" : "");
}

std::string KeyToText(const StoredType& type, const void* key) {
  const Json json = ToJson(type, key);
  const EnumTable* names = type.Kind == StoredKind::Enum ? type.As<EnumType>().Names : nullptr;
  // Enum keys are written by name where names are known, though enum values are written as
  // numbers. ReadEnum accepts both.
  return names ? names->NameOf(json.AsInteger()) : PlainText(json).value_or("");
}

Json CollectionToJson(const CollectionType& type, const void* collection) {
  Json::Array items;
  type.ForEach(collection, [&](const void* item) { items.push_back(ToJson(type.Item(), item)); });
  return items;
}

Json MapToJson(const CollectionType& type, const void* map) {
  const StoredField& key = KeyField(type.Item());
  const StoredField& value = ValueField(type.Item());
  Json::Object members;
  type.ForEach(map, [&](const void* pair) {
    members.push_back({KeyToText(key.Type(), key.Of(pair)), ToJson(value.Type(), value.Of(pair))});
  });
  return members;
}

Json RecordToJson(const RecordType& type, const void* record) {
  Json::Object members;
  // All fields are written, those that are empty or hold their defaults too.
  for (const StoredField& field : type.Fields) {
    members.push_back({std::string(field.JsonName), ToJson(field.Type(), field.Of(record))});
  }
  return members;
}

/// A member of the very name goes before one that differs in case.
const StoredField* FindField(const RecordType& type, std::string_view member) {
  // With fields "id" and "ID", the member "ID" finds the second, and "Id" the first.
  const StoredField* inAnyCase = nullptr;
  for (const StoredField& field : type.Fields) {
    if (field.JsonName == member) return &field;
    if (!inAnyCase && EqualsIgnoreCase(field.JsonName, member)) inAnyCase = &field;
  }
  return inAnyCase;
}

/// Fills values from JSON, and remembers the way down for its error message.
class Reader {
 public:
  explicit Reader(JsonMode mode) : _mode(mode) {}

  /// False when there is nothing to keep.
  bool Read(const Json& json, const StoredType& type, void* value) {
    // A null for these goes on to Convert like any other value and counts as a misfit if that
    // fails; other types have a null of their own.
    const bool needsValue = type.IsPrimitive() || type.Kind == StoredKind::Enum;
    if (json.IsNull() && !needsValue) return AssignNull(type, value);
    if (Convert(json, type, value)) return true;
    // Nested values come through here first, so the message names the innermost misfit, such as
    // $.items.2.name.
    if (_mode == JsonMode::Strict) throw FormatError(fmt::format("the JSON at {} is not what belongs there", _place));
    return false;
  }

 private:
  bool Convert(const Json& json, const StoredType& type, void* value) {
    switch (type.Kind) {
      case StoredKind::Bool:
        return Assign(FlagFrom(json), value);
      case StoredKind::Date:
        return Assign(DateTime::Parse(json.AsString()), value);
      case StoredKind::Text:
        return Assign(PlainText(json), value);
      case StoredKind::Json:
        // Every value that arrives here fits; the optional only suits it to Assign.
        return Assign(std::optional(json), value);
      case StoredKind::Enum:
        return ReadEnum(json, type.As<EnumType>(), value);
      case StoredKind::Optional:
      case StoredKind::Shared:
        return ReadNullable(json, type.As<NullableType>(), value);
      case StoredKind::List:
      case StoredKind::Array:
        return ReadItems(json, type.As<CollectionType>(), value);
      case StoredKind::Map:
        return ReadMap(json, type.As<CollectionType>(), value);
      case StoredKind::Pair:
      case StoredKind::Record:
        return ReadRecord(json, type.As<RecordType>(), value);
      default:
        return ReadNumber(json, type.Kind, value);
    }
  }

  bool ReadAt(std::string_view step, const Json& json, const StoredType& type, void* value) {
    // The step is cut off again after the read, so that siblings start from the same place. An
    // exception skips this, which does no harm, as ReadJson makes a new Reader for each call.
    const size_t parentLength = _place.size();
    _place.append(".").append(step);
    const bool isRead = Read(json, type, value);
    _place.resize(parentLength);
    return isRead;
  }

  /// What a new record already holds there is filled further, so that a bad member leaves it as it was.
  bool ReadNullable(const Json& json, const NullableType& type, void* nullable) {
    // Convert is called rather than Read, since null was dealt with before. A misfit is then
    // reported by the Read that led here, at the place of the nullable itself.
    if (const void* initial = type.Get(nullable)) return Convert(json, type.Inner(), const_cast<void*>(initial));
    if (Convert(json, type.Inner(), type.Emplace(nullable))) return true;
    // It was empty before, so it becomes empty again instead of keeping a half-read value.
    type.Reset(nullable);
    return false;
  }

  bool ReadItems(const Json& json, const CollectionType& type, void* collection) {
    if (!json.IsArray()) return false;
    // Cleared only once the JSON is known to be an array; anything else leaves the old items in
    // place.
    type.Clear(collection);
    const Json::Array& items = json.Items();
    for (size_t i = 0; i < items.size(); ++i) {
      // The callback's false says that the item is not worth keeping. The index is that in the
      // JSON, also after such an item.
      type.Add(collection, i, [&](void* item) { return ReadAt(fmt::to_string(i), items[i], type.Item(), item); });
    }
    return true;
  }

  bool ReadMap(const Json& json, const CollectionType& type, void* map) {
    if (!json.IsObject()) return false;
    type.Clear(map);
    const StoredField& key = KeyField(type.Item());
    const StoredField& value = ValueField(type.Item());
    for (const Json::Member& member : json.Members()) {
      // Here the position is the map's present count, not the member's index in the JSON.
      type.Add(map, type.Count(map), [&](void* pair) {
        // The name is read as a JSON text, so "12" can fill an integer key and a member's name an
        // enum key. If the key does not fit, the value is not read at all.
        return ReadAt(member.Name, member.Name, key.Type(), key.Locate(pair)) &&
               ReadAt(member.Name, member.Value, value.Type(), value.Locate(pair));
      });
    }
    return true;
  }

  bool ReadRecord(const Json& json, const RecordType& type, void* record) {
    for (const auto& [name, value] : json.Members()) {
      // Unknown members are ignored, and fields without a member keep what they hold. The result
      // of ReadAt is dropped, so one misfit does not fail the record. Members are read in order:
      // with a single field "id", {"id":1,"ID":2} leaves 2.
      if (const StoredField* field = FindField(type, name)) ReadAt(name, value, field->Type(), field->Locate(record));
    }
    // Anything but an object has no members, so the record is untouched and the answer is false.
    return json.IsObject();
  }

  JsonMode _mode;
  std::string _place = "$";
};

}  // namespace

Json ToJson(const StoredType& type, const void* value) {
  switch (type.Kind) {
    case StoredKind::Bool:
      return *static_cast<const bool*>(value);
    case StoredKind::Date:
      return DateToText(*static_cast<const DateTime*>(value));
    case StoredKind::Text:
      return *static_cast<const std::string*>(value);
    case StoredKind::Json:
      return *static_cast<const Json*>(value);
    case StoredKind::Enum:
      // The enum's bytes are read as its underlying integer.
      return ToJson(type.As<EnumType>().Underlying(), value);
    case StoredKind::Optional:
    case StoredKind::Shared: {
      const void* held = type.As<NullableType>().Get(value);
      return held ? ToJson(type.As<NullableType>().Inner(), held) : Json();
    }
    case StoredKind::List:
    case StoredKind::Array:
      return CollectionToJson(type.As<CollectionType>(), value);
    case StoredKind::Map:
      return MapToJson(type.As<CollectionType>(), value);
    case StoredKind::Pair:
    case StoredKind::Record:
      return RecordToJson(type.As<RecordType>(), value);
    default:
      return NumberToJson(type.Kind, value);
  }
}

bool ReadJson(const Json& json, const StoredType& type, void* value, JsonMode mode) {
  // When strict reading throws, the members read before the misfit have already changed `value`.
  return Reader(mode).Read(json, type, value);
}

Json ParseJsonDocument(std::string_view text, JsonMode mode) {
  // Blank text reads as null in every mode, so an empty document does not throw even in strict
  // mode.
  if (Trim(text).empty()) return nullptr;
  // Outside strict mode, malformed text also ends as null and cannot be told from a blank one.
  return mode == JsonMode::Strict ? Json::Parse(text) : Json::TryParse(text).value_or(Json());
}

}  // namespace Kavento
