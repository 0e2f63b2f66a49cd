/*
 * Defines a record whose fields cover numbers, text, enumerations, optionals, lists, ordered maps
 * and linked nodes, for tests of storage. The RECORD lists name the fields that are stored, in
 * order, and Filled() gives them values at the edges of their types or otherwise easy to lose.
 */
#pragma once

#include <limits>

#include "engine/storage/json_record.h"

namespace Kavento {

// Hint is above 127, so it would turn negative if the byte were read as signed.
NAMED_ENUM(SampleTool, uint8_t, Brush, Wand, Hint = 200);

struct SampleBase {
  int64_t Timestamp = 0;

  RECORD(SampleBase, (), Timestamp)
};

/// A record with every kind of field. tests/engine/storage/sample_record.cs is its twin for Mono.
class SampleRecord : public SampleBase {
 public:
  // Each of these three enumerations has a value that needs its width: -300 does not fit in 8
  // bits, 70,000 does not fit in 16, and 2 to the power of 40 does not fit in 32.
  enum class Short : int16_t { Low = -300 };
  enum class Wide : int32_t { High = 70'000 };
  enum class Huge : uint64_t { Vast = 1ull << 40 };

  struct Node {
    std::string Name;
    std::shared_ptr<Node> Next;

    RECORD(Node, (), Name, Next)
  };

  /// With a telling value in every field.
  static SampleRecord Filled();

  bool Flag = false;
  int8_t Int8 = 0;
  uint8_t UInt8 = 0;
  int16_t Int16 = 0;
  uint16_t UInt16 = 0;
  int32_t Int32 = 0;
  uint32_t UInt32 = 0;
  uint64_t UInt64 = 0;
  float Single = 0;
  double Double = 0;
  std::string Text;
  std::optional<std::string> NoText;
  SampleTool Tool{};
  Short ShortEnum{};
  Wide WideEnum{};
  Huge HugeEnum{};
  std::optional<int32_t> SomeInt;
  std::optional<bool> NoFlag;
  std::optional<SampleTool> SomeTool;
  std::optional<DateTime> SomeDate;
  std::vector<DateTime> Dates;
  Bytes Raw;
  Array<std::string> Words;
  Array<Array<int32_t>> Rows;
  std::vector<std::string> Lines;
  std::vector<SampleTool> Tools;
  std::vector<std::optional<int32_t>> Gaps;
  OrderedMap<int32_t, std::array<float, 3>> Mask;
  OrderedMap<SampleTool, uint32_t> Counts;
  OrderedMap<std::string, std::pair<std::string, DateTime>> Unlocked;
  OrderedMap<std::string, OrderedMap<std::string, std::string>> Texts;
  Node Inline;
  std::shared_ptr<Node> First;
  std::vector<std::shared_ptr<Node>> Nodes;

 private:
  // Private, yet listed in RECORD like the public fields.
  int32_t _secret = 0;

  // A new field has to be added here as well as declared. The order is that of this list, not of
  // the declarations: _secret comes second here.
  RECORD(SampleRecord, (SampleBase), Flag, _secret, Int8, UInt8, Int16, UInt16, Int32, UInt32, UInt64, Single, Double,
         Text, NoText, Tool, ShortEnum, WideEnum, HugeEnum, SomeInt, NoFlag, SomeTool, SomeDate, Dates, Raw, Words,
         Rows, Lines, Tools, Gaps, Mask, Counts, Unlocked, Texts, Inline, First, Nodes)
};

inline SampleRecord SampleRecord::Filled() {
  // A tick is 100 ns, so the last seven digits are a fraction of a second, 0.1234567, which shows
  // any rounding to milliseconds.
  const DateTime utc(638'000'000'001'234'567, DateTimeKind::Utc);
  SampleRecord record;
  record.Timestamp = std::numeric_limits<int64_t>::min();
  record.Flag = true;
  record._secret = 42;
  record.Int8 = -8;
  record.UInt8 = 250;
  record.Int16 = -16'000;
  record.UInt16 = 65'000;
  record.Int32 = -2'000'000'000;
  record.UInt32 = 4'000'000'000;
  record.UInt64 = std::numeric_limits<uint64_t>::max();
  record.Single = 0.1f;
  record.Double = -1e300;
  // In UTF-8 the first two letters take two bytes each and the picture four, so the text has 210
  // bytes but fewer characters.
  record.Text = "ñ ع 🎨" + std::string(200, 'x');
  record.Tool = SampleTool::Hint;
  record.ShortEnum = Short::Low;
  record.WideEnum = Wide::High;
  record.HugeEnum = Huge::Vast;
  record.SomeInt = 7;
  record.SomeTool = SampleTool::Wand;
  record.SomeDate = utc;
  // The second and third have the same ticks and differ in kind alone.
  record.Dates = {DateTime(), utc, DateTime(utc.Ticks(), DateTimeKind::Local), DateTime::MaxValue()};
  record.Raw = {0, 255};
  record.Words = {"same", "", "same"};
  record.Rows = {{1, 2}, {}};
  record.Lines = {"one"};
  record.Tools = {SampleTool::Hint, SampleTool::Brush};
  record.Gaps = {1, std::nullopt, std::nullopt, 4};
  // Key 9 stands before key 2, so a map that sorted its keys would be noticed.
  record.Mask = {{9, {1, 2, 3.5f}}, {2, {0, 0, 0}}};
  record.Counts = {{SampleTool::Hint, 3}, {SampleTool::Wand, 0}};
  record.Unlocked = {{"z", {"video", utc}}, {"a", {"gift", DateTime()}}};
  record.Texts = {{"es", {{"ok", "Vale"}}}, {"en", {}}};
  record.Inline.Name = "inline";
  // One node is reached in three ways: as First, as the Next of "head", and as the second of
  // Nodes.
  record.First = std::make_shared<Node>(Node{"shared", nullptr});
  record.Nodes = {std::make_shared<Node>(Node{"head", record.First}), record.First};
  return record;
}

}  // namespace Kavento
