/*
 * Ties stored types to the primitive codes and class names that a stream uses for them. The table
 * answers for the simple kinds and is searched by kind or by stream type. The other names are
 * built by recursion: ClassName asks GenericArgument for each type in brackets, which calls
 * ClassName again and lets IsOwnClass pick the library. No state is kept between calls.
 */
#include "engine/storage/nrbf_format.h"

#include <boost/core/demangle.hpp>

#include "engine/storage/format_error.h"

namespace Kavento::Nrbf {
namespace {

struct PrimitiveInfo {
  StoredKind Kind;
  PrimitiveType Type;
  size_t Size;
  std::string_view Name;
};

// No kind and no stream type may have two rows, as a search in either direction takes the first
// match. Size counts bytes in the stream.
constexpr PrimitiveInfo kPrimitives[] = {
    {StoredKind::Bool, PrimitiveType::Boolean, 1, "System.Boolean"},
    {StoredKind::Int8, PrimitiveType::SByte, 1, "System.SByte"},
    {StoredKind::UInt8, PrimitiveType::Byte, 1, "System.Byte"},
    {StoredKind::Int16, PrimitiveType::Int16, 2, "System.Int16"},
    {StoredKind::UInt16, PrimitiveType::UInt16, 2, "System.UInt16"},
    {StoredKind::Int32, PrimitiveType::Int32, 4, "System.Int32"},
    {StoredKind::UInt32, PrimitiveType::UInt32, 4, "System.UInt32"},
    {StoredKind::Int64, PrimitiveType::Int64, 8, "System.Int64"},
    {StoredKind::UInt64, PrimitiveType::UInt64, 8, "System.UInt64"},
    {StoredKind::Float, PrimitiveType::Single, 4, "System.Single"},
    {StoredKind::Double, PrimitiveType::Double, 8, "System.Double"},
    {StoredKind::Date, PrimitiveType::DateTime, 8, "System.DateTime"},
};

// The kind must have a row, since the search result is dereferenced as it is.
const PrimitiveInfo& InfoOf(const StoredType& primitive) {
  return *std::ranges::find(kPrimitives, primitive.Kind, &PrimitiveInfo::Kind);
}

/// Kavento::Faceton::Outer::Inner becomes "Kavento.Faceton.Outer+Inner".
std::string OwnClassName(const std::type_info& id) {
  constexpr std::string_view kSeparator = "::";
  const std::string qualified = boost::core::demangle(id.name());
  std::string name;
  size_t start = 0;
  for (size_t end; (end = qualified.find(kSeparator, start)) != std::string::npos; start = end + kSeparator.size()) {
    const std::string scope = qualified.substr(start, end - start);
    // For Kavento::Faceton::NewsModel::NewsItemModel the loop appends "Kavento.", "Faceton." and
    // "NewsModel+"; the last part is added after it.
    if (scope != "(anonymous namespace)") name += scope + (scope == "Kavento" || scope == "Faceton" ? '.' : '+');
  }
  return name + qualified.substr(start);
}

// A text key with an Int32 value gives "[[System.String, mscorlib],[System.Int32, mscorlib]]".
std::string KeyAndValueArguments(const StoredType& pair) {
  return fmt::format("[{},{}]", GenericArgument(KeyField(pair).Type()), GenericArgument(ValueField(pair).Type()));
}

bool IsValueType(const StoredType& type) {
  return type.IsPrimitive() || type.Kind == StoredKind::Enum || type.Kind == StoredKind::Pair;
}

}  // namespace

PrimitiveType PrimitiveOf(const StoredType& type) {
  return type.IsPrimitive() ? InfoOf(type).Type : PrimitiveType::None;
}

// The argument may be any byte of a stream cast to the enum, so a miss here means bad input.
size_t SizeOf(PrimitiveType primitive) {
  const auto* info = std::ranges::find(kPrimitives, primitive, &PrimitiveInfo::Type);
  if (info == std::end(kPrimitives)) throw FormatError("MS-NRBF: an unsupported primitive type");
  return info->Size;
}

std::string ClassName(const StoredType& type) {
  switch (type.Kind) {
    case StoredKind::Text:
    case StoredKind::Json:
      return "System.String";
    case StoredKind::Enum:
    case StoredKind::Record:
      return OwnClassName(type.Id);
    case StoredKind::Optional:
    case StoredKind::Shared: {
      const StoredType& inner = type.As<NullableType>().Inner();
      // Only a value type needs a wrapper to be null: an optional Int32 is
      // "System.Nullable`1[[System.Int32, mscorlib]]", while an optional text stays
      // "System.String".
      return IsValueType(inner) ? fmt::format("System.Nullable`1[{}]", GenericArgument(inner)) : ClassName(inner);
    }
    case StoredKind::List:
      return fmt::format("{}[{}]", kListClass, GenericArgument(type.As<CollectionType>().Item()));
    case StoredKind::Array:
      return ClassName(type.As<CollectionType>().Item()) + "[]";
    case StoredKind::Map:
      return std::string(kDictionaryClass) + KeyAndValueArguments(type.As<CollectionType>().Item());
    case StoredKind::Pair:
      return std::string(kPairClass) + KeyAndValueArguments(type);
    default:
      return std::string(InfoOf(type).Name);
  }
}

std::string GenericArgument(const StoredType& type) {
  return fmt::format("[{}, {}]", ClassName(type), IsOwnClass(type) ? kOwnLibrary : "mscorlib");
}

// An array goes with its items, and a nullable reference type with what it holds. A list of
// records still belongs to the system, as does a nullable enum, because their outer class does.
bool IsOwnClass(const StoredType& type) {
  if (type.Kind == StoredKind::Array) return IsOwnClass(type.As<CollectionType>().Item());
  if (type.IsNullable()) {
    const StoredType& inner = type.As<NullableType>().Inner();
    return !IsValueType(inner) && IsOwnClass(inner);
  }
  return type.Kind == StoredKind::Enum || type.Kind == StoredKind::Record;
}

}  // namespace Kavento::Nrbf
