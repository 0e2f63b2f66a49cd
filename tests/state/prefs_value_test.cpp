/*
 * Checks that typed values over the key-value store keep what they first read, write changes
 * through, and give dates and lists back as they were.
 */
#include "state/prefs/prefs_value.h"

#include "support/systems_test.h"

namespace Kavento::Faceton {
namespace {

using testing::ElementsAre;
using PrefsValueTest = SystemsTest;

TEST_F(PrefsValueTest, AValueReadsOnceWritesThroughAndAnnouncesChanges) {
  PrefsInt count("count", 4);
  std::vector<int> announced;
  count.OnUpdate.Subscribe(&*runtime, [&](int value) { announced.push_back(value); });
  count.Add(3);
  store->SetInt("count", 100);
  ++count;
  // 8 * 0.7 is 5.6, cut to 5; the 100 written straight to the store is not seen.
  count.Multiply(0.7f);
  // The true keeps this change silent: -1 reaches the store but not the subscriber.
  count.Set(-1, true);
  EXPECT_THAT(announced, ElementsAre(7, 8, 5));
  EXPECT_EQ(store->GetInt("count"), -1);
  EXPECT_FALSE(PrefsBool("count", true).Value());
}

TEST_F(PrefsValueTest, DatesAndListsReadBack) {
  clock.SetUtcOffset(TimeSpan::FromHours(2));
  EXPECT_EQ(PrefsDateTime("date", DateTime::MaxValue()).Value(), DateTime::MaxValue());
  EXPECT_FALSE(store->HasKey("date"));
  PrefsDateTime("date", {}).Set(DateTime::Now());
  EXPECT_EQ(PrefsDateTime("date", {}).Value(), DateTime::Now());

  PrefsList<int> list("list", [](std::string_view text) { return *ParseNumber<int>(text); }, ';');
  store->SetString("list", "1;;2");
  // push_back goes past Set, so ForceSave has to write the list.
  list.Value().push_back(3);
  list.ForceSave();
  EXPECT_EQ(PrefsString("list", "").Value(), "1;2;3");
}

}  // namespace
}  // namespace Kavento::Faceton
