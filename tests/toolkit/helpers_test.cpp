/*
 * Checks the helpers for text conversion, filters, dates, random picks, transforms, start hooks
 * and decryption. Most run on the fixture's virtual clock and fail if an exception is logged that
 * they do not take, so a conversion that should be silent is checked for that too. The decryption
 * tests need no runtime.
 */
#include <set>

#include "state/game_enums.h"
#include "support/runtime_test.h"
#include "toolkit/helpers/advanced_methods.h"
#include "toolkit/helpers/crypto_js_static_helper.h"
#include "toolkit/helpers/date_time_extensions.h"
#include "toolkit/helpers/enum.h"
#include "toolkit/helpers/instantiate_manager.h"
#include "toolkit/helpers/my_linq.h"
#include "toolkit/helpers/transform_extensions.h"

namespace Kavento::Faceton {
namespace {

using namespace testing;
using HelpersTest = RuntimeTest;

// Turns the success flag and output argument of TryConvert into one optional, so that a failure
// cannot be mistaken for a converted zero or false.
template <class T>
std::optional<T> Converted(std::string_view text) {
  T value{};
  return AdvancedMethods::TryConvert(text, value) ? std::optional(value) : std::nullopt;
}

TEST_F(HelpersTest, ConvertsConfigurationTextSilently) {
  EXPECT_EQ(Converted<bool>(" True "), true);
  EXPECT_EQ(Converted<bool>("FALSE"), false);
  EXPECT_EQ(Converted<int>(" -42"), -42);
  // All three prefixes are read as hexadecimal: 1A is 16 + 10 = 26.
  for (const char* hex : {"0x1A", "#1a", "&H1A"}) EXPECT_EQ(Converted<int>(hex), 26) << hex;
  EXPECT_EQ(Converted<float>("1e-3"), 0.001f);

  for (const char* text : {"1", "yes", ""}) EXPECT_EQ(Converted<bool>(text), std::nullopt) << text;
  // 2147483648 is one more than an int can hold, and "0x" has a prefix but no digits.
  for (const char* text : {"4.5", "2147483648", "0x", "7 8"}) EXPECT_EQ(Converted<int>(text), std::nullopt) << text;
  // A decimal comma is refused, and 1e99 is beyond the range of a float.
  for (const char* text : {"0,25", "nan", "1e99"}) EXPECT_EQ(Converted<float>(text), std::nullopt) << text;
}

TEST_F(HelpersTest, ConvertsEnumerationsAndReportsAnUnknownName) {
  using GameEnums::SymbolItems;
  EXPECT_EQ(Converted<SymbolItems>("AllIn"), SymbolItems::AllIn);
  // The parts between commas are combined into one value, here 3, which is Hint.
  EXPECT_EQ(Converted<SymbolItems>("MagicWand, 2"), SymbolItems::Hint);
  // A number needs no named member, but it has to fit in the enumeration's byte, which 256 does
  // not.
  EXPECT_EQ(Converted<SymbolItems>("77"), SymbolItems{77});
  EXPECT_EQ(Converted<SymbolItems>("256"), std::nullopt);
  EXPECT_EQ(Converted<SymbolItems>("allin"), std::nullopt);
  // One entry alone: the unknown name is logged, while the number out of range above fails
  // silently. Names are matched by case.
  EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("allin")));
}

TEST_F(HelpersTest, FiltersSkipNullsAndKeepOrder) {
  int one = 1;
  int two = 2;
  // The predicate dereferences its argument, so the null has to be dropped before it is called.
  EXPECT_THAT(MyLinq::MyWhere(std::vector<int*>{&two, nullptr, &one}, [](int* n) { return *n > 0; }),
              ElementsAre(&two, &one));
  EXPECT_THAT(MyLinq::MySelect(std::vector{0, 2}, [](int n) { return n + 1; }), ElementsAre(1, 3));

  // The keys are deliberately unsorted: order and positions are those of insertion, so "m" is at 2
  // and "a" at 1.
  const OrderedMap<std::string, int> map{{"z", 0}, {"a", 1}, {"m", 2}};
  EXPECT_THAT(MyLinq::MyWhere(map, [](auto& pair) { return pair.second != 1; }), ElementsAre(Key("z"), Key("m")));
  EXPECT_EQ(AdvancedMethods::IndexOf(map, "m"), 2);
  EXPECT_EQ(AdvancedMethods::IndexOf(map, "q"), -1);
  EXPECT_EQ(AdvancedMethods::ElementAt(map, 1).first, "a");
  EXPECT_THROW(AdvancedMethods::ElementAt(map, -1), std::out_of_range);
  // An empty map gives a default pair for an index past its end, whereas the negative index above
  // throws.
  EXPECT_EQ(AdvancedMethods::ElementAt(OrderedMap<int, int>(), 9), std::pair(0, 0));
}

TEST_F(HelpersTest, DatesFollowTheLocalCalendar) {
  using namespace DateTimeExtensions;
  // The clock stands at 10:24 UTC on 18 June, so 14 hours ahead it is 00:24 on 19 June. Today is
  // therefore the 19th, and the 20th is the day after.
  clock.SetUtcOffset(TimeSpan::FromHours(14));
  EXPECT_TRUE(IsToday(DateTime(2026, 6, 19)));
  EXPECT_FALSE(AdvancedMethods::IsTomorrow(DateTime(2026, 6, 19, 23, 59, 59)));
  EXPECT_TRUE(AdvancedMethods::IsTomorrow(DateTime(2026, 6, 20)));
  EXPECT_TRUE(AdvancedMethods::IsTomorrow(DateTime(2026, 7, 1)));

  // 21 June 2026 is a Sunday and belongs to the week that began on Monday the 15th. The time of
  // day is kept.
  EXPECT_EQ(FirstDayOfWeek(DateTime(2026, 6, 21, 9)), DateTime(2026, 6, 15, 9));
  // The result is the Monday after, seven days on, not the Sunday.
  EXPECT_EQ(LastDayOfWeek(DateTime(2026, 6, 15, 9)), DateTime(2026, 6, 22, 9));
  // Counts milliseconds from the date's own clock reading; the offset of 14 hours is not
  // subtracted.
  EXPECT_EQ(Timestamp(DateTime(1970, 1, 1, 0, 0, 2, DateTimeKind::Local)), 2000);
  // -1.999 seconds are cut towards zero; rounding down would give -2.
  EXPECT_EQ(TotalSeconds(UnixTimeStampToDateTime(-1999)), -1);
  // 11th and 13th are the exceptions to the rule of the last digit, which 21st to 23rd and 31st
  // follow.
  for (const std::string ordinal : {"1st", "2nd", "3rd", "4th", "11th", "13th", "22nd", "30th", "31st"}) {
    EXPECT_EQ(ToOrdinalNumber(DateTime(2026, 1, std::stoi(ordinal))), ordinal);
  }
}

TEST_F(HelpersTest, RandomPicksReachEveryCandidateAndNoOther) {
  using namespace IEnumerableExtensions;
  const std::vector numbers{1, 2, 3};
  std::set<std::vector<int>> orders;
  std::set<int> picks;
  std::set<GameEnums::DevicePower> members;
  // With 200 even draws, the chance of missing one of the six orders is far below one in a
  // trillion.
  for (int i = 0; i < 200; ++i) {
    orders.insert(GetShuffled(numbers));
    // The second list names what must not be picked; 8 and 9 are not among the numbers and change
    // nothing.
    picks.insert(GetRandom(numbers, std::vector{2, 8, 9}));
    members.insert(Enum<GameEnums::DevicePower>::GetRandom());
  }
  EXPECT_THAT(orders, AllOf(SizeIs(6), Each(UnorderedElementsAreArray(numbers))));
  EXPECT_THAT(picks, ElementsAre(1, 3));
  EXPECT_THAT(members, ElementsAreArray(EnumValues<GameEnums::DevicePower>()));
  // With every number excluded, the result is the default value, 0.
  EXPECT_EQ(GetRandom(numbers, std::vector{3, 2, 1, 4}), 0);

  OrderedMap<int, int> map;
  // Twenty entries have so many orders that a shuffle practically never returns the one it started
  // from.
  for (int i = 0; i < 20; ++i) map[i] = i;
  const auto before = map;
  EXPECT_THAT(ShuffleDictionary(map), AllOf(UnorderedElementsAreArray(before.values_container()), Ne(before)));
  ShuffleDictionaryValues(map);
  EXPECT_NE(map, before);
  // The keys are still in their first order, so the values alone have moved among them.
  EXPECT_TRUE(std::ranges::is_sorted(map.values_container(), {}, &std::pair<int, int>::first));
}

TEST_F(HelpersTest, PivotMovesNothingAndPathsNameWhatIsMissing) {
  GameObject& root = GameObject::Create("Root");
  RectTransform& leaf = root.CreateChild("a").CreateChild("b").Transform();
  leaf.SetSizeDelta({100, 40});
  const Rect place = leaf.WorldRect();
  // A new pivot alone would shift the rectangle, so the position has to change with it to keep the
  // world rectangle equal.
  TransformExtensions::SetPivot(&leaf, {0, 1});
  EXPECT_EQ(leaf.Pivot(), Vec2(0, 1));
  EXPECT_EQ(leaf.WorldRect(), place);

  // Empty parts are skipped, so the leading and doubled slashes do no harm.
  EXPECT_EQ(&TransformExtensions::FindPath(root.Transform(), "/a//b"), &leaf);
  // The message names the first part that is missing, x, and the whole path; the search does not
  // go on to b.
  EXPECT_THAT([&] { TransformExtensions::FindPath(root.Transform(), "a/x/b"); },
              ThrowsMessage<std::out_of_range>(StrEq(R"(Cant find part "x" of path "a/x/b")")));
}

TEST_F(HelpersTest, RunTimeCopiesGetTheirStartHooks) {
  struct Whole : Component, IInitializable {
    void Initialize() override { ++Starts; }
    int Starts = 0;
  };
  struct Piece : Whole, IAutoInjectable {};
  // The returned component and the Piece below it each get Initialize() exactly once. Piece
  // inherits Starts from Whole, but each object counts its own.
  Whole& whole = InstantiateManager::InstantiateAndInject([]() -> Whole& {
    GameObject& object = GameObject::Create("Whole");
    object.CreateChild("Piece").AddComponent<Piece>();
    return object.AddComponent<Whole>();
  });
  EXPECT_EQ(whole.Starts, 1);
  EXPECT_EQ(whole.Owner().GetComponentInChildren<Piece>()->Starts, 1);
}

// Both were written by: openssl enc -aes-256-cbc -md md5 -a -k hunter2
constexpr char kShortSecret[] = "U2FhgGWwA53n9eu3x6Yz8q2W0/nt5Nc22Bx5bjHjhK3luHHK1ryEcYtOiQUSjI6R";
// Broken into lines, so the decoder has to accept line breaks within the text and at its end.
constexpr char kHundredZeros[] =
    "U2FsdGVkX1/8pqHmBiNr3HECM3KRracGWRwB3wXKYWvi6hse9+nYo9GICECeECOc\n"
    "oVuIRVFnubbsuRry/dsv+bRi4XIsrdYU0HcSiotQg031/IL2SAWmU5x5g/Fh7dU1\n"
    "Kn8Hw8OxGWGtzXlzdyX0W2MT6foAXpt53uk43qZ3xPs=\n";

TEST(CryptoTest, ReadsWhatOpenSslWrote) {
  using namespace CryptoJsStaticHelper;
  EXPECT_EQ(DecryptAes(kShortSecret, "hunter2"), "Facetón secret\n");
  EXPECT_EQ(DecryptAes(kHundredZeros, "hunter2"), std::string(100, '0'));

  // Text that is not valid Base64 gives an empty string, while valid Base64 that cannot be
  // decrypted throws.
  for (const char* notBase64 : {"not base64!", "????", "AA=A", "===="}) EXPECT_EQ(DecryptAes(notBase64, "hunter2"), "");
  EXPECT_THROW(DecryptAes(kShortSecret, "wrong"), DecryptionError);
  // Holds eight bytes, fewer than the 16 that openssl enc writes before the encrypted data when it
  // uses a salt.
  EXPECT_THROW(DecryptAes("U2FsdGVkX18=", "hunter2"), DecryptionError);
}

}  // namespace

}  // namespace Kavento::Faceton
