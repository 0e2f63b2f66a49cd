/*
 * Checks the JSON text layer and the records built on it. The first tests go from text to Json and
 * back and look at order, numbers and errors. The others read records in strict or lenient mode
 * and mostly compare them by writing them out again, which shows every field at once.
 */
#include <gmock/gmock.h>

#include "support/sample_record.h"

namespace Kavento {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Offer {
  // Network is read and written as "net"; the other fields go by their own names.
  static constexpr JsonName kJsonNames[] = {{"Network", "net"}};

  std::string Network = "none";
  // This default and the one of Sizes are not zero, so a field that is cleared instead of left
  // alone shows up.
  uint8_t Rank = 5;
  float Price = 0;
  bool IsOpen = false;
  SampleTool Tool{};
  DateTime Until;
  std::vector<int> Sizes{9};
  std::optional<int> Limit;

  RECORD(Offer, (), Network, Rank, Price, IsOpen, Tool, Until, Sizes, Limit)
};

TEST(Json, KeepsOrderAndExactNumbers) {
  // The ticks are beyond 2^53, so a number kept as a double would not come back exactly.
  const std::string text = R"({"z":[1,2.5,null,true],"a":{"ticks":638000000001234567},"m":"\"é\n"})";
  Json json = Json::Parse(text);
  EXPECT_EQ(json.Text(), text);
  EXPECT_EQ(json["a"]["ticks"].AsInteger(), 638000000001234567);
  // Looking below a missing member gives the fallback and does not throw.
  EXPECT_EQ(json["missing"]["deeper"].AsString("fallback"), "fallback");

  json.Set("z", 0.1f);
  json.Set("a", Json::Array{"\xff"});
  json.Set("new", Json::Object{{"n", 1}});
  // A member that is set again keeps its place and a new one goes to the end. The float is written
  // as 0.1, not with the digits it gains as a double, and the byte that is not UTF-8 becomes a
  // replacement character.
  EXPECT_EQ(json.Text(), R"({"z":0.1,"a":["�"],"m":"\"é\n","new":{"n":1}})");
}

TEST(Json, SaysWhereATextIsMalformed) {
  EXPECT_THAT([] { Json::Parse("{\n\"a\": oops}"); }, ThrowsMessage<FormatError>(HasSubstr("line 2")));
  // The deep nesting must be refused before it uses up the stack.
  for (const std::string& text : {std::string(), std::string("{} x"), std::string(100'000, '[')}) {
    EXPECT_FALSE(Json::TryParse(text));
  }
}

TEST(JsonRecord, EveryKindOfFieldComesBack) {
  SampleRecord record = SampleRecord::Filled();
  // JSON has no number for infinity, so this value needs a form of its own to come back.
  record.Single = -std::numeric_limits<float>::infinity();
  const Json json = ToJson(record);
  EXPECT_EQ(json["Counts"].Text(), R"({"Hint":3,"Wand":0})");
  EXPECT_EQ(json["SomeDate"].AsString(), "2022-09-28T22:13:20.1234567Z");
  EXPECT_EQ(ToJson(ParseJson<SampleRecord>(json.Text()).value()).Text(), json.Text());
}

TEST(JsonRecord, MatchesNamesInAnyCaseAndConvertsWhatItCan) {
  const Offer offer = ParseJson<Offer>(R"({"NET": 12, "rank": "7", "price": 3, "isopen": 1, "tool": "wand",
      "until": "2026-06-18T12:00:00+02:00", "sizes": [1, 2.0], "limit": null, "unknown": {}})")
                          .value();
  // Noon at +02:00 is written as 10:00 in UTC, and the unknown member is dropped.
  EXPECT_EQ(ToJson(offer).Text(), R"({"net":"12","Rank":7,"Price":3.0,"IsOpen":true,"Tool":1,)"
                                  R"("Until":"2026-06-18T10:00:00Z","Sizes":[1,2],"Limit":null})");
}

TEST(JsonRecord, ABadMemberFailsWhenStrictAndIsSkippedWhenLenient) {
  // The ranks fail as too large for a byte, negative, fractional and null; null suits just a field
  // such as Limit that may be empty.
  const std::pair<std::string, std::string> kMembers[] = {
      {"net", "[]"},        {"Rank", "256"},      {"Rank", "-1"},       {"Rank", "1.5"},
      {"Rank", "null"},     {"Price", "1e200"},   {"IsOpen", "\"no\""}, {"Tool", "\"saw\""},
      {"Until", "\"now\""}, {"Sizes", "\"big\""}, {"Limit", "{}"}};
  for (const auto& [name, value] : kMembers) {
    const std::string text = fmt::format(R"({{"{}": {}}})", name, value);
    EXPECT_THAT([&] { ParseJson<Offer>(text); }, ThrowsMessage<FormatError>(HasSubstr("$." + name))) << text;
    // Lenient reading leaves the bad member at its default.
    EXPECT_EQ(ToJson(ParseJson<Offer>(text, JsonMode::Lenient).value()), ToJson(Offer())) << text;
  }
  // Within a list only the bad element is dropped, not the whole list.
  EXPECT_THAT(ParseJson<Offer>(R"({"Sizes": [1, "x", 3]})", JsonMode::Lenient)->Sizes, ElementsAre(1, 3));
  // The null element is left out, so the list holds no empty pointer.
  EXPECT_EQ(ParseJson<std::vector<std::shared_ptr<Offer>>>("[null, {}]")->size(), 1u);
}

TEST(JsonRecord, ATextWithoutARecordGivesNothing) {
  for (const char* text : {"", " \n", "null"}) EXPECT_FALSE(ParseJson<Offer>(text));
  for (const char* text : {"<html>", "[]", "{\"Rank\": 1"}) {
    EXPECT_THROW(ParseJson<Offer>(text), FormatError);
    // What throws when strict gives no record when lenient, rather than one full of defaults.
    EXPECT_FALSE(ParseJson<Offer>(text, JsonMode::Lenient));
  }
}

}  // namespace
}  // namespace Kavento
