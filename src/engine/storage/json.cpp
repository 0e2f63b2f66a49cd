/*
 * Holds JSON values as a tree of variants and leaves the text format to nlohmann::json. Parsing
 * feeds the library's events to Builder, which keeps the open containers on a stack and hands each
 * to its parent when it closes. Writing goes the other way: the tree is copied into the library's
 * ordered type, then dumped. Readers of a missing or differently typed value get a fallback or a
 * shared empty value, so lookups can be chained.
 */
#include "engine/storage/json.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace Kavento {
namespace {

// Counts the containers open at once: 100 nested arrays are read, and the 101st throws.
constexpr size_t kMaxDepth = 100;
// The library writes no line breaks for a negative indent.
constexpr int kOneLine = -1;
constexpr int kIndent = 2;

/// The double with the same shortest digits, so that 0.1f is written as 0.1.
double Widen(float value) {
  const std::string digits = fmt::to_string(value);
  // A plain cast would give 0.10000000149011612 for 0.1f; going through the digits "0.1" gives
  // 0.1. The cast stays as the result if the digits do not parse.
  double wide = value;
  std::from_chars(digits.data(), digits.data() + digits.size(), wide);
  return wide;
}

nlohmann::ordered_json Exported(const Json& json) {
  if (json.IsBool()) return json.AsBool();
  // Must come before IsNumber, which holds for integers too: as a double, 9007199254740993 would
  // lose its last digit.
  if (json.IsInteger()) return json.AsInteger();
  if (json.IsNumber()) return json.AsDouble();
  if (json.IsString()) return json.AsString();
  if (json.IsArray()) {
    nlohmann::ordered_json::array_t items;
    for (const Json& item : json.Items()) items.push_back(Exported(item));
    return items;
  }
  if (json.IsObject()) {
    nlohmann::ordered_json::object_t members;
    members.reserve(json.Members().size());
    // Appended without a search for the name, so members that share a name are all written, in
    // their order.
    for (const auto& [name, value] : json.Members()) members.emplace_back(name, Exported(value));
    return members;
  }
  return nullptr;
}

std::string Dump(const Json& json, int indent) {
  // Bytes that are not valid UTF-8 become the replacement character, where the library would
  // otherwise throw. Infinity and NaN are written as null.
  return Exported(json).dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

/// Builds a value from the parser's events, and refuses nesting that would overflow the stack of whoever walks it.
class Json::Builder final : public nlohmann::json::json_sax_t {
 public:
  Json Root;

  bool null() override { return Put(nullptr); }
  bool boolean(bool value) override { return Put(value); }
  bool number_integer(int64_t value) override { return Put(value); }
  bool number_unsigned(uint64_t value) override {
    // The parser reports integers without a minus sign here, so 5 comes this way and is kept as
    // int64_t. Above 9223372036854775807 the value becomes a double and is rounded.
    return std::in_range<int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) override { return Put(value); }
  bool string(std::string& text) override { return Put(std::move(text)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(Object{}); }
  bool end_object() override { return Close(); }
  bool start_array(size_t) override { return Open(Array{}); }
  bool end_array() override { return Close(); }

  bool key(std::string& name) override {
    // The null holds the place until the value's own event comes, when Put overwrites the last
    // member. A repeated name gets a second member.
    std::get<Object>(_open.back()._value).push_back({std::move(name), nullptr});
    return true;
  }

  bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
    const std::string_view message = error.what();
    // Cuts the library's tag, such as "[json.exception.parse_error.101]", off the message. Without
    // a space, npos + 1 is 0 and the message stays whole.
    const size_t afterTag = message.find(' ') + 1;
    throw FormatError(std::string(message.substr(afterTag)));
  }

 private:
  // A finished value goes to the innermost open container, or becomes the root when none is open.
  bool Put(Json value) {
    if (_open.empty()) {
      Root = std::move(value);
    } else if (auto* members = std::get_if<Object>(&_open.back()._value)) {
      members->back().Value = std::move(value);
    } else {
      _open.back().Add(std::move(value));
    }
    return true;
  }

  bool Open(Json container) {
    if (_open.size() == kMaxDepth) throw FormatError("the JSON is nested too deeply");
    _open.push_back(std::move(container));
    return true;
  }

  bool Close() {
    // Taken off the stack before Put, so that it lands in its parent. For [[1]], the inner array
    // closes into the outer one, which then closes into Root.
    Json container = std::move(_open.back());
    _open.pop_back();
    return Put(std::move(container));
  }

  std::vector<Json> _open;
};

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : _value(value) {}
Json::Json(int64_t value) : _value(value) {}
Json::Json(float value) : _value(Widen(value)) {}
Json::Json(double value) : _value(value) {}
Json::Json(const char* text) : _value(std::string(text)) {}
Json::Json(std::string_view text) : _value(std::string(text)) {}
Json::Json(std::string text) : _value(std::move(text)) {}
Json::Json(Array items) : _value(std::move(items)) {}
Json::Json(Object members) : _value(std::move(members)) {}

Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(const Json& other) = default;
Json& Json::operator=(Json&& other) noexcept = default;
Json::~Json() = default;

Json Json::Parse(std::string_view text) {
  Builder builder;
  // The result needs no check, since parse_error throws instead of returning.
  nlohmann::json::sax_parse(text, &builder);
  return std::move(builder.Root);
}

std::optional<Json> Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

std::string Json::Text() const { return Dump(*this, kOneLine); }
std::string Json::IndentedText() const { return Dump(*this, kIndent) + '\n'; }

bool Json::IsNull() const { return std::holds_alternative<std::monostate>(_value); }
bool Json::IsBool() const { return std::holds_alternative<bool>(_value); }
bool Json::IsInteger() const { return std::holds_alternative<int64_t>(_value); }
bool Json::IsNumber() const { return IsInteger() || std::holds_alternative<double>(_value); }
bool Json::IsString() const { return std::holds_alternative<std::string>(_value); }
bool Json::IsArray() const { return std::holds_alternative<Array>(_value); }
bool Json::IsObject() const { return std::holds_alternative<Object>(_value); }

bool Json::AsBool(bool fallback) const { return IsBool() ? std::get<bool>(_value) : fallback; }
// A double gives the fallback, even 2.0; AsDouble in turn accepts integers.
int64_t Json::AsInteger(int64_t fallback) const { return IsInteger() ? std::get<int64_t>(_value) : fallback; }

double Json::AsDouble(double fallback) const {
  if (IsInteger()) return static_cast<double>(AsInteger());
  return IsNumber() ? std::get<double>(_value) : fallback;
}

std::string Json::AsString(std::string_view fallback) const {
  return IsString() ? std::get<std::string>(_value) : std::string(fallback);
}

const Json::Array& Json::Items() const {
  // Static, because a reference to it is returned and must outlive the call.
  static const Array kNone;
  return IsArray() ? std::get<Array>(_value) : kNone;
}

const Json::Object& Json::Members() const {
  static const Object kNone;
  return IsObject() ? std::get<Object>(_value) : kNone;
}

const Json* Json::Find(std::string_view name) const {
  const Object& members = Members();
  // Searched from the back, so the last of several equal names counts: {"a":1,"a":2} gives 2. The
  // pointer holds only until the object is changed.
  const auto last = std::ranges::find(members.rbegin(), members.rend(), name, &Member::Name);
  return last == members.rend() ? nullptr : &last->Value;
}

const Json& Json::operator[](std::string_view name) const {
  static const Json kMissing;
  const Json* value = Find(name);
  return value ? *value : kMissing;
}

void Json::Set(std::string_view name, Json value) {
  // Whatever the value was before, a text or an array, is lost here.
  if (!IsObject()) _value = Object{};
  if (const Json* existing = Find(name)) {
    *const_cast<Json*>(existing) = std::move(value);
  } else {
    std::get<Object>(_value).push_back({std::string(name), std::move(value)});
  }
}

void Json::Add(Json item) {
  if (!IsArray()) _value = Array{};
  std::get<Array>(_value).push_back(std::move(item));
}

// Types and member order count: 1 differs from 1.0, and {"a":1,"b":2} from {"b":2,"a":1}.
bool Json::operator==(const Json& other) const { return _value == other._value; }

}  // namespace Kavento
