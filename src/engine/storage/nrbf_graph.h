#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/types.h"
#include "engine/storage/nrbf_format.h"

namespace Kavento::Nrbf {

/// A member of an object or an item of an array.
struct Value {
  enum class Form : uint8_t { Nulls, Primitive, Reference };

  Form Is = Form::Nulls;
  PrimitiveType Primitive = PrimitiveType::None;
  /// How many nulls; where in the stream the primitive lies; or the id referred to.
  uint32_t Data = 1;
};

struct Class {
  std::string_view Name;
  std::vector<std::string_view> MemberNames;
  /// None for a member that is written as a record of its own.
  std::vector<PrimitiveType> MemberPrimitives;
};

/// A string, an array or an instance of a class.
struct Node {
  enum class Form : uint8_t { String, PrimitiveArray, Array, Instance };

  Form Is;
  PrimitiveType Primitive = PrimitiveType::None;
  /// Where in the stream the content of a string or primitive array lies.
  uint32_t Offset = 0;
  uint32_t Length = 0;
  const Class* Type = nullptr;
  std::vector<Value> Values;
};

/// The objects of a stream and their references, as they are written: no type is looked up, and nothing is larger than
/// the bytes that it came from can justify. It points into the stream, which must outlive it.
class Graph {
 public:
  /// Throws FormatError, as do the other members.
  explicit Graph(ByteView stream);

  Value Root() const { return _root; }
  const Node& Resolve(Value reference, Node::Form expected) const;
  std::string_view TextOf(Value reference) const;
  ByteView BytesOf(Value primitive, PrimitiveType expected) const;
  /// Visits the items of an array; with a count, exactly its first `count`.
  void ForEachItem(Value array, std::optional<uint32_t> count, const std::function<void(Value)>& visit) const;

 private:
  class Parser;

  const Node& Resolve(Value reference) const;

  ByteView _stream;
  Value _root;
  std::map<uint32_t, Class> _classes;
  std::map<uint32_t, Node> _nodes;
};

/// Throws FormatError.
[[noreturn]] void Reject(std::string_view reason);

constexpr int kMaxDepth = 64;

}  // namespace Kavento::Nrbf
