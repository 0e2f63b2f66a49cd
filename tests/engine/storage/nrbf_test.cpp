/*
 * Round trips and deliberate damage check the reading and writing of binary object streams.
 * Records go out through ToNrbf, in two tests through a MonoPeer as well, and come back through
 * FromNrbf, after which ExpectFilled or a JSON comparison looks for losses. The refusal tests take
 * a stream that ToNrbf wrote, cut it or patch it with Replaced where needed, and expect a
 * FormatError.
 */
#include "engine/storage/nrbf.h"

#include <gmock/gmock.h>

#include "support/mono_peer.h"
#include "support/sample_record.h"

namespace Kavento {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Node = SampleRecord::Node;

// The JSON text compares the values, while the pointer comparisons prove that a node shared within
// the record comes back as one object and not as equal copies. The sizes are asserted first, since
// the indexing after them would otherwise run past the end.
void ExpectFilled(const SampleRecord& record) {
  EXPECT_EQ(ToJson(record).IndentedText(), ToJson(SampleRecord::Filled()).IndentedText());
  ASSERT_EQ(record.Dates.size(), 4u);
  EXPECT_EQ(record.Dates[2].Kind(), DateTimeKind::Local);
  ASSERT_EQ(record.Nodes.size(), 2u);
  EXPECT_EQ(record.Nodes[1], record.First);
  EXPECT_EQ(record.Nodes[0]->Next, record.First);
}

// Works on its own copy and changes the first match only; the two strings may differ in length.
// The projection makes the letters unsigned, because a negative char would never equal a byte
// above 0x7F.
Bytes Replaced(Bytes stream, std::string_view from, std::string_view to) {
  const auto found = std::ranges::search(stream, from, {}, {}, [](char letter) { return uint8_t(letter); });
  EXPECT_FALSE(found.empty());
  stream.insert(stream.erase(found.begin(), found.end()), to.begin(), to.end());
  return stream;
}

template <class T>
void ExpectRejected(const Bytes& stream, const std::string& reason) {
  // The caller has already built the stream, so only an exception from reading it can satisfy the
  // matcher.
  EXPECT_THAT([&] { FromNrbf<T>(stream); }, ThrowsMessage<FormatError>(HasSubstr(reason)));
}

TEST(Nrbf, MonoReadsWhatWeWriteAndWeReadWhatItWrites) {
  const MonoPeer peer(Files::ReadText(FACETON_SOURCE_DIR "/tests/engine/storage/sample_record.cs"));
  ExpectFilled(FromNrbf<SampleRecord>(peer.Run(ToNrbf(SampleRecord::Filled()))));
}

TEST(Nrbf, RecordsAndBareCollectionsSurviveARewriteByMono) {
  using Pages = OrderedMap<std::string, Node>;
  const MonoPeer peer = MonoPeer::Rewriting<SampleRecord>();
  ExpectFilled(FromNrbf<SampleRecord>(peer.Run(ToNrbf(SampleRecord::Filled()))));
  EXPECT_EQ(ToJson(FromNrbf<SampleRecord>(peer.Run(ToNrbf(SampleRecord())))), ToJson(SampleRecord()));

  const Pages pages{{"2", {"two", nullptr}}, {"1", {"one", nullptr}}};
  EXPECT_EQ(ToJson(FromNrbf<Pages>(peer.Run(ToNrbf(pages)))), ToJson(pages));
  const std::vector<Node> list{{"only", nullptr}};
  EXPECT_EQ(ToJson(FromNrbf<std::vector<Node>>(peer.Run(ToNrbf(list)))), ToJson(list));
}

TEST(Nrbf, EveryTruncationIsRejected) {
  const Bytes stream = ToNrbf(SampleRecord::Filled());
  ExpectFilled(FromNrbf<SampleRecord>(stream));
  // Starts at the empty stream and stops one byte short of the whole one, which the line above has
  // shown to be readable.
  for (size_t length = 0; length < stream.size(); ++length) {
    EXPECT_THROW(FromNrbf<SampleRecord>(ByteView(stream).first(length)), FormatError) << length;
  }
}

TEST(Nrbf, BuildsOnlyTheExpectedType) {
  ExpectRejected<SampleRecord>(ToNrbf(SampleBase()), "Kavento.SampleRecord was expected");
  ExpectRejected<std::vector<Node>>(ToNrbf(Node()), "List`1 was expected");
  // Both sides are lists here, so the refusal has to come from the element type.
  ExpectRejected<std::vector<float>>(ToNrbf(std::vector{1}), "another type");
}

TEST(Nrbf, AStreamOfAnotherVersionKeepsWhatBothKnow) {
  // The length byte stays right because both names have five letters. The reader then meets a
  // member it does not know and misses one it does, which leaves Words empty and Rows intact.
  const auto record = FromNrbf<SampleRecord>(Replaced(ToNrbf(SampleRecord::Filled()), "\x05Words", "\x05Older"));
  EXPECT_TRUE(record.Words.empty());
  EXPECT_EQ(record.Rows, SampleRecord::Filled().Rows);
}

TEST(Nrbf, NullRecordsAreLeftOutOfCollections) {
  using Nodes = OrderedMap<int, std::shared_ptr<Node>>;
  const auto nodes = FromNrbf<Nodes>(ToNrbf(Nodes{{1, nullptr}, {2, std::make_shared<Node>()}}));
  EXPECT_THAT(nodes, testing::ElementsAre(testing::Key(2)));
}

TEST(Nrbf, RefusesStreamsThatWouldExhaustTheStackOrTheMemory) {
  using namespace std::string_view_literals;
  const auto ring = std::make_shared<Node>();
  ring->Next = ring;
  ExpectRejected<Node>(ToNrbf(*ring), "contain themselves");
  // Opens the ring again, as a node that owns itself through a shared_ptr would never be freed.
  ring->Next = nullptr;

  using Texts = Array<std::optional<std::string>>;
  const Bytes oneNull = ToNrbf(Texts{std::nullopt});
  // The sv suffix keeps the zero bytes of the pattern; a plain literal would end after its first
  // byte.
  ExpectRejected<Texts>(Replaced(oneNull, "\1\0\0\0\x0a"sv, "\xff\xff\xff\x7f\x0e\xff\xff\xff\x7f"), "unfolds");
  ExpectRejected<Texts>(Replaced(oneNull, "\1\0\0\0\x0a"sv, "\xff\xff\xff\x7f\x0a"), "ends too early");

  std::string nestedArrays;
  // Nine bytes a level make 900,000 bytes of nesting, which must end in an error and not in a
  // stack overflow.
  for (int depth = 0; depth < 100'000; ++depth) nestedArrays += "\x10\7\0\0\0\1\0\0\0"sv;
  ExpectRejected<Texts>(Replaced(oneNull, "\x0a", nestedArrays), "too deeply");
}

}  // namespace
}  // namespace Kavento
