#pragma once

#include <bit>
#include <cstdint>
#include <string>

#include "engine/storage/stored_type.h"

/// The constants of MS-NRBF, under the names that its open documentation gives them, and how our types map to it.
namespace Kavento::Nrbf {

static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from the stream as they are");

enum class RecordTag : uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

enum class BinaryType : uint8_t {
  Primitive,
  String,
  Object,
  SystemClass,
  Class,
  ObjectArray,
  StringArray,
  PrimitiveArray
};

enum class BinaryArrayType : uint8_t { Single, Jagged };

enum class PrimitiveType : uint8_t {
  None = 0,
  Boolean = 1,
  Byte = 2,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

constexpr int32_t kMajorVersion = 1;
constexpr int32_t kMinorVersion = 0;
/// A date is its ticks, with its kind in the top two bits.
constexpr int kDateKindShift = 62;
/// The length of a string is written seven bits to a byte; the eighth says that more follow.
constexpr int kLengthBits = 7;
constexpr uint8_t kLengthContinues = 0x80;

constexpr std::string_view kListClass = "System.Collections.Generic.List`1";
constexpr std::string_view kDictionaryClass = "System.Collections.Generic.Dictionary`2";
constexpr std::string_view kPairClass = "System.Collections.Generic.KeyValuePair`2";
constexpr std::string_view kEnumMember = "value__";
constexpr std::string_view kListItemsMember = "_items";
constexpr std::string_view kListSizeMember = "_size";
constexpr std::string_view kDictionaryPairsMember = "KeyValuePairs";

/// None for a type that is no primitive.
PrimitiveType PrimitiveOf(const StoredType& type);
/// Throws FormatError for a primitive that no field can have.
size_t SizeOf(PrimitiveType primitive);

/// The name of a type in a stream, such as "System.Collections.Generic.List`1[[System.String, mscorlib]]".
std::string ClassName(const StoredType& type);
/// The class name with its library, in the brackets of a generic argument.
std::string GenericArgument(const StoredType& type);
/// Whether the type belongs to kOwnLibrary instead of the system's.
bool IsOwnClass(const StoredType& type);
constexpr std::string_view kOwnLibrary = "Faceton";

}  // namespace Kavento::Nrbf
