#pragma once

#include "engine/core/types.h"
#include "engine/storage/format_error.h"
#include "engine/storage/type_of.h"

namespace Kavento {

Bytes ToNrbf(const StoredType& type, const void* value);
void ReadNrbf(ByteView stream, const StoredType& type, void* value);

/// A record, list or map as one stream in the MS-NRBF binary format. Classes are named as in C++
/// ("Kavento.Faceton.NewsModel+NewsItemModel"), in the library "Faceton".
template <class T>
Bytes ToNrbf(const T& value) {
  return ToNrbf(TypeOf<T>(), &value);
}

/// Builds a T and nothing else, whatever the stream asks for, in time and memory proportional to its length. Members
/// that T lacks are ignored. Throws FormatError for a stream that is damaged or holds another type.
template <class T>
T FromNrbf(ByteView stream) {
  T value{};
  ReadNrbf(stream, TypeOf<T>(), &value);
  return value;
}

}  // namespace Kavento
