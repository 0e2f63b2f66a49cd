/*
 * Checks user preferences twice over: through the calls that read and write them, and in the form
 * they take in the store. Values go in under an enum key or a plain string and are read back by
 * the same route, from the store itself, or from a second KeyValueStore on the Config folder,
 * which shows what has reached the disk.
 */
#include "engine/storage/record.h"
#include "support/systems_test.h"
#include "toolkit/prefs/settings_store_extensions.h"
#include "toolkit/prefs/user_prefs_objects.h"

namespace Kavento::Faceton {
namespace {

using enum GameEnums::UserPrefsKeys;
using UserPrefsTest = SystemsTest;

struct Note {
  int Count = 7;
  std::string Text;
  RECORD(Note, (), Count, Text)
};

TEST_F(UserPrefsTest, KeysAreStoredByNameAndReachTheDiskOnlyWhenAsked) {
  EXPECT_TRUE(UserPrefsManager::GetBoolean(first_start, true));
  EXPECT_FALSE(UserPrefsManager::HasKey(first_start));

  // With false as the last argument the value outlives a frame in memory alone; the later write
  // with true takes it to disk as well.
  UserPrefsManager::SetBoolean(first_start, true, false);
  Step();
  EXPECT_FALSE(KeyValueStore(folders->Config).HasKey("first_start"));
  UserPrefsManager::SetString(lastUnlockedDailyKey, "key", true);
  // By the end of the frame.
  Step();
  const KeyValueStore saved(folders->Config);
  EXPECT_EQ(saved.GetInt("first_start"), 1);
  EXPECT_EQ(saved.GetString("lastUnlockedDailyKey"), "key");

  // A stored 2 reads as false, so the number is not simply tested against zero.
  UserPrefsManager::SetInt(first_start, 2, false);
  EXPECT_FALSE(UserPrefsManager::GetBoolean(first_start, true));
}

TEST_F(UserPrefsTest, ObjectsAreReadLeniently) {
  UserPrefsManager::SetObj<Note>(user_id, nullptr, true);
  EXPECT_EQ(UserPrefsManager::GetObj(user_id, Note{.Count = 1})->Count, 1);

  const Note note{3, "hello"};
  UserPrefsManager::SetObj(user_id, &note, false);
  EXPECT_EQ(UserPrefsManager::GetObj(user_id, Note())->Text, "hello");

  // A field of the wrong type costs only that field, while broken JSON gives an empty result and
  // not the default.
  store->SetString("user_id", R"({"Count": [], "Text": "kept"})");
  EXPECT_EQ(UserPrefsManager::GetObj(user_id, Note())->Text, "kept");
  store->SetString("user_id", "{oops");
  EXPECT_FALSE(UserPrefsManager::GetObj(user_id, Note()));
}

TEST_F(UserPrefsTest, PlainKeysStoreTheirDefaultAndDatesKeepTheirInstant) {
  using namespace SettingsStoreExtensions;
  EXPECT_TRUE(GetBool("flag", true));
  EXPECT_EQ(store->GetInt("flag"), 1);
  EXPECT_EQ(GetDate("date", DateTime(42)), DateTime(42));
  EXPECT_EQ(store->GetString("date"), "42");

  const DateTime now = DateTime::Now();
  SetDate("date", now);
  // The instant is stored, so a new offset moves the local reading by two hours.
  clock.SetUtcOffset(TimeSpan::FromHours(2));
  EXPECT_EQ(GetDate("date"), now.AddHours(2));

  for (const char* damaged : {"yesterday", "4611686018427387903", ""}) {
    store->SetString("date", damaged);
    EXPECT_EQ(GetDate("date", now), now) << damaged;
  }
}

}  // namespace

}  // namespace Kavento::Faceton
