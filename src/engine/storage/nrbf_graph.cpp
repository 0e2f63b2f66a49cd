/*
 * Parses a whole stream in one pass into nodes and classes keyed by id, then answers lookups on
 * them. Parser moves a single position forward and stores offsets and views instead of copies. An
 * object written inside another gets its own node, and the place where it stood keeps a reference.
 * References are resolved only on lookup, because an object may be referred to before it is
 * written.
 */
#include "engine/storage/nrbf_graph.h"

#include <cstring>
#include <limits>

#include "engine/storage/format_error.h"

namespace Kavento::Nrbf {

void Reject(std::string_view reason) { throw FormatError(fmt::format("MS-NRBF: {}", reason)); }

/// Reads the records of a stream into a graph. No length is trusted: things grow only as their content arrives.
class Graph::Parser {
 public:
  explicit Parser(Graph& graph) : _graph(graph), _stream(graph._stream) {}

  void ReadStream() {
    ReadHeader();
    // Each record at the top level must be an object with an id. A stream without MessageEnd runs
    // into the end check in Skip.
    for (RecordTag tag; (tag = NextTag()) != RecordTag::MessageEnd;) ReadNode(tag, 0);
  }

 private:
  /// Steps over bytes, and answers where they began.
  uint32_t Skip(uint64_t count) {
    // The subtraction cannot wrap, as _position never passes the size, whereas adding a huge count
    // to the position could. The constructor's limit on the stream length makes the new position
    // fit 32 bits.
    if (count > _stream.size() - _position) Reject("the stream ends too early");
    return std::exchange(_position, static_cast<uint32_t>(_position + count));
  }

  template <class T>
  T Read() {
    T value;
    const uint32_t offset = Skip(sizeof value);
    // Values lie at any offset, so they are copied out instead of being read through a pointer
    // that may be misaligned.
    std::memcpy(&value, &_stream[offset], sizeof value);
    return value;
  }

  // Low bits come first: the bytes 0xAC 0x02 give 44 + (2 << 7) = 300. The shifts 0, 7, 14, 21 and
  // 28 allow five bytes at most.
  uint32_t ReadStringLength() {
    uint32_t length = 0;
    for (int shift = 0; shift < std::numeric_limits<uint32_t>::digits; shift += kLengthBits) {
      const auto part = Read<uint8_t>();
      length |= static_cast<uint32_t>(part & ~kLengthContinues) << shift;
      if (!(part & kLengthContinues)) return length;
    }
    Reject("the length of a string has no end");
  }

  std::string_view ReadString() {
    const uint32_t length = ReadStringLength();
    return {reinterpret_cast<const char*>(_stream.data()) + Skip(length), length};
  }

  void ReadHeader() {
    if (Read<RecordTag>() != RecordTag::SerializedStreamHeader) Reject("the stream has no header");
    // This is only an id; the object itself comes later, and a missing one shows when the root is
    // resolved.
    _graph._root = {.Is = Value::Form::Reference, .Data = Read<uint32_t>()};
    Skip(sizeof(int32_t));
    if (Read<int32_t>() != kMajorVersion || Read<int32_t>() != kMinorVersion) Reject("an unknown version");
  }

  /// Libraries are passed over, as nothing is ever loaded by name.
  RecordTag NextTag() {
    auto tag = Read<RecordTag>();
    for (; tag == RecordTag::BinaryLibrary; tag = Read<RecordTag>()) {
      Skip(sizeof(int32_t));
      ReadString();
    }
    return tag;
  }

  /// Reads what follows a type, and answers the primitive if its values are written bare.
  PrimitiveType ReadTypeDetails(BinaryType type) {
    // The enum was cast from a raw byte, so it can hold values beyond its names.
    if (type > BinaryType::PrimitiveArray) Reject("an unknown member type");
    if (type == BinaryType::Primitive) return ReadPrimitiveType();
    // The item type is read only to get past it, as the array's own record states it again.
    if (type == BinaryType::PrimitiveArray) ReadPrimitiveType();
    if (type == BinaryType::SystemClass || type == BinaryType::Class) ReadString();
    if (type == BinaryType::Class) Skip(sizeof(int32_t));
    return PrimitiveType::None;
  }

  PrimitiveType ReadPrimitiveType() {
    const auto primitive = Read<PrimitiveType>();
    if (primitive == PrimitiveType::None) Reject("a primitive without a type");
    return primitive;
  }

  const Class& ReadClass(uint32_t id, bool hasLibrary) {
    Class type{.Name = ReadString()};
    const auto memberCount = Read<uint32_t>();
    while (type.MemberNames.size() < memberCount) {
      type.MemberNames.push_back(ReadString());
      // With empty names refused, each name takes at least two bytes of the stream, so a false
      // member count cannot make the vector outgrow the input.
      if (type.MemberNames.back().empty()) Reject("a member without a name");
    }
    // The type bytes of all members come first, then the details in the same order. Skip therefore
    // passes the whole run of bytes before the first ReadTypeDetails reads on behind it.
    for (const uint8_t memberType : _stream.subspan(Skip(memberCount), memberCount)) {
      type.MemberPrimitives.push_back(ReadTypeDetails(BinaryType{memberType}));
    }
    if (hasLibrary) Skip(sizeof(int32_t));
    // The class is stored before its first instance is read, so that objects nested in that
    // instance can already refer to it. Nodes keep pointers to it, which stay valid because
    // std::map does not move its elements.
    return _graph._classes.try_emplace(id, std::move(type)).first->second;
  }

  const Class& ReadKnownClass() {
    const auto known = _graph._classes.find(Read<uint32_t>());
    if (known == _graph._classes.end()) Reject("an object of a class that was never described");
    return known->second;
  }

  Node ReadInstance(const Class& type, int depth) {
    Node instance{.Is = Node::Form::Instance, .Type = &type};
    for (const PrimitiveType primitive : type.MemberPrimitives) {
      // One place is left for each member, so a run of nulls can only cover one. That keeps Values
      // parallel to MemberNames, which the reader relies on when it indexes one by the other.
      instance.Values.push_back(primitive == PrimitiveType::None ? ReadValue(1, depth) : ReadPrimitive(primitive));
    }
    return instance;
  }

  Node ReadArray(uint32_t length, PrimitiveType primitive, int depth) {
    if (primitive != PrimitiveType::None) {
      // The product needs 64 bits: 0x80000000 items of 8 bytes would wrap to 0 in 32.
      const uint32_t offset = Skip(uint64_t{length} * SizeOf(primitive));
      return {.Is = Node::Form::PrimitiveArray, .Primitive = primitive, .Offset = offset, .Length = length};
    }
    Node array{.Is = Node::Form::Array, .Length = length};
    // A run of nulls stays one entry, so Values may be shorter than Length. Five items written as
    // an object, three nulls and an object make three entries, with left going 5, 4, 1, 0.
    for (uint32_t left = length; left > 0;) {
      const Value item = array.Values.emplace_back(ReadValue(left, depth));
      left -= item.Is == Value::Form::Nulls ? item.Data : 1;
    }
    return array;
  }

  Node ReadBinaryArray(int depth) {
    if (Read<BinaryArrayType>() > BinaryArrayType::Jagged || Read<int32_t>() != 1) Reject("an array of several ranks");
    // The length precedes the item type in the stream. It is read in a statement of its own
    // because the arguments of a call have no fixed order of evaluation.
    const auto length = Read<uint32_t>();
    return ReadArray(length, ReadTypeDetails(Read<BinaryType>()), depth);
  }

  Node ReadNodeContent(RecordTag tag, uint32_t id, int depth) {
    switch (tag) {
      case RecordTag::BinaryObjectString: {
        const uint32_t length = ReadStringLength();
        return {.Is = Node::Form::String, .Offset = Skip(length), .Length = length};
      }
      case RecordTag::ClassWithId:
        return ReadInstance(ReadKnownClass(), depth);
      case RecordTag::SystemClassWithMembersAndTypes:
      case RecordTag::ClassWithMembersAndTypes:
        return ReadInstance(ReadClass(id, tag == RecordTag::ClassWithMembersAndTypes), depth);
      case RecordTag::ArraySinglePrimitive: {
        const auto length = Read<uint32_t>();
        return ReadArray(length, ReadPrimitiveType(), depth);
      }
      case RecordTag::ArraySingleObject:
      case RecordTag::ArraySingleString:
        return ReadArray(Read<uint32_t>(), PrimitiveType::None, depth);
      case RecordTag::BinaryArray:
        return ReadBinaryArray(depth);
      default:
        Reject("an unexpected record");
    }
  }

  // Objects at depths 0 to 63 are accepted, which bounds the recursion through ReadNodeContent and
  // ReadValue.
  Value ReadNode(RecordTag tag, int depth) {
    if (depth == kMaxDepth) Reject("objects are nested too deeply");
    const auto id = Read<uint32_t>();
    // The content is read before the node is inserted. An object nested in one with the same id
    // thus goes in first, and the outer one is refused.
    if (!_graph._nodes.try_emplace(id, ReadNodeContent(tag, id, depth + 1)).second) Reject("two objects share an id");
    return {.Is = Value::Form::Reference, .Data = id};
  }

  Value ReadPrimitive(PrimitiveType primitive) {
    return {.Is = Value::Form::Primitive, .Primitive = primitive, .Data = Skip(SizeOf(primitive))};
  }

  static Value Nulls(uint32_t count, uint32_t placesLeft) {
    // A count of zero would take no place in the array, and one above placesLeft would make the
    // caller's unsigned countdown wrap.
    if (count == 0 || count > placesLeft) Reject("a run of nulls does not fit");
    return {.Is = Value::Form::Nulls, .Data = count};
  }

  // Whatever the record, the caller gets nulls, a primitive or a reference; an object written in
  // place is stored as a node first.
  Value ReadValue(uint32_t placesLeft, int depth) {
    switch (const RecordTag tag = NextTag()) {
      case RecordTag::ObjectNull:
        return Nulls(1, placesLeft);
      case RecordTag::ObjectNullMultiple256:
        return Nulls(Read<uint8_t>(), placesLeft);
      case RecordTag::ObjectNullMultiple:
        return Nulls(Read<uint32_t>(), placesLeft);
      case RecordTag::MemberPrimitiveTyped:
        return ReadPrimitive(ReadPrimitiveType());
      case RecordTag::MemberReference:
        return {.Is = Value::Form::Reference, .Data = Read<uint32_t>()};
      default:
        return ReadNode(tag, depth);
    }
  }

  Graph& _graph;
  ByteView _stream;
  uint32_t _position = 0;
};

// Offsets are 32 bits wide throughout, which this limit on the length makes sufficient. The parser
// fills the members of this graph, so it runs once they exist.
Graph::Graph(ByteView stream) : _stream(stream) {
  if (!std::in_range<int32_t>(stream.size())) Reject("the stream is too long");
  Parser(*this).ReadStream();
}

const Node& Graph::Resolve(Value reference) const {
  if (reference.Is != Value::Form::Reference) Reject("an object was expected");
  const auto found = _nodes.find(reference.Data);
  if (found == _nodes.end()) Reject("a reference leads nowhere");
  return found->second;
}

const Node& Graph::Resolve(Value reference, Node::Form expected) const {
  const Node& node = Resolve(reference);
  if (node.Is != expected) Reject("an object of another type");
  return node;
}

std::string_view Graph::TextOf(Value reference) const {
  const Node& text = Resolve(reference, Node::Form::String);
  return {reinterpret_cast<const char*>(_stream.data()) + text.Offset, text.Length};
}

ByteView Graph::BytesOf(Value primitive, PrimitiveType expected) const {
  // Nulls and references carry None, so they fail here like a primitive of the wrong type. Numbers
  // are not widened: an Int32 does not pass for an Int64.
  if (primitive.Primitive != expected) Reject("a primitive of another type");
  return _stream.subspan(primitive.Data, SizeOf(expected));
}

// For an object, three nulls and an object, a count of 3 visits the object and then a null twice,
// as the run is cut to what is left.
void Graph::ForEachItem(Value array, std::optional<uint32_t> count, const std::function<void(Value)>& visit) const {
  const Node& node = Resolve(array);
  uint32_t left = count.value_or(node.Length);
  if (left > node.Length) Reject("a list is longer than its array");

  if (node.Is == Node::Form::PrimitiveArray) {
    const size_t size = SizeOf(node.Primitive);
    for (uint32_t offset = node.Offset; left > 0; --left, offset += size) {
      visit({.Is = Value::Form::Primitive, .Primitive = node.Primitive, .Data = offset});
    }
    return;
  }
  if (node.Is != Node::Form::Array) Reject("an array was expected");
  // The entries together cover Length places and left is no more than that, so the loop ends
  // before the iterator runs out.
  for (auto item = node.Values.begin(); left > 0; ++item) {
    const uint32_t repeats = item->Is == Value::Form::Nulls ? std::min(item->Data, left) : 1;
    for (uint32_t i = 0; i < repeats; ++i) visit(*item);
    left -= repeats;
  }
}

}  // namespace Kavento::Nrbf
