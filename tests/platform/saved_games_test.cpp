/*
 * Checks saved games at two levels: requests sent through LocalSavedGames, and direct calls on a
 * RecordFolder over the same cloud folder. The fixture signs in before each test body runs.
 * Requests answer later through callbacks, so a test issues them, drains the queue and then reads
 * what the callbacks stored, while calls on the folder return or throw at once. TakeLog hands over
 * the logged errors and empties the log, so each expectation on it covers what was logged since
 * the call before.
 */
#include <linux/capability.h>
#include <sys/syscall.h>

#include "engine/storage/format_error.h"
#include "platform/desktop/sdk/local_saved_games.h"
#include "support/platform_test.h"

namespace Kavento {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;
using testing::UnorderedElementsAre;

/// While it lives, the calling thread is bound by permissions as a player's account is, even when it runs as root.
class BoundByPermissions {
 public:
  BoundByPermissions() { Override(false); }
  ~BoundByPermissions() { Override(true); }

 private:
  // A void function of its own, because ASSERT_EQ returns on failure, which a constructor does not
  // allow. Capabilities belong to a thread, and pid 0 in the header means the calling one: code
  // that must be refused has to run on this thread, as threads already running keep theirs.
  static void Override(bool isOverriding) {
    constexpr uint32_t kOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    ASSERT_EQ(syscall(SYS_capget, &header, data), 0);
    // Both bits lie in the first of the two 32-bit words. Restoring is masked with the permitted
    // set because capset refuses an effective bit that is not permitted. For an ordinary user
    // permitted is 0, so 0 | (0 & kOverrides) stays 0 and nothing changes.
    data[0].effective =
        isOverriding ? data[0].effective | (data[0].permitted & kOverrides) : data[0].effective & ~kOverrides;
    ASSERT_EQ(syscall(SYS_capset, &header, data), 0);
  }
};

// Replaces the whole mode, as permissions() does unless told to add or remove: true leaves 0400
// and false 0000, so the write bit is gone either way.
void AllowReading(const Path& file, bool allow) {
  std::filesystem::permissions(file, allow ? std::filesystem::perms::owner_read : std::filesystem::perms::none);
}

class SavedGamesTest : public PlatformTest {
 public:
  SavedGamesTest() {
    games->Activate();
    games->SignInSilently([](bool) {});
    Step();
  }

  // A failed ASSERT_TRUE returns from Drain alone; the test that called it goes on to its
  // expectations.
  void Drain() {
    ASSERT_TRUE(RunUntil([this] { return !games->IsBusy(); }));
    Step();
  }

  Injected<LocalSavedGames> games;
  RecordFolder records{folders->Cloud};
  std::vector<std::string> heard;
};

TEST_F(SavedGamesTest, RequestsRunInOrderEvenBehindASlowOneAndKeepTimesExact) {
  // Near this value doubles lie 128 apart, so an odd number of ticks comes back changed if any
  // step on the way to the disk and back passes it through a double.
  constexpr int64_t kTicks = 639'173'750'401'234'567;
  // Holds up the commit while four more requests wait behind it. If one overtook it, the first
  // list would miss the new ticks or the delete would come too early.
  script->Next(SdkCall::CloudCommit, SdkAnswer::Late(3));
  games->Open("a.save", [&](const auto& game) { heard.push_back(fmt::format("opened at {}", game->PlayedTicks)); });
  // The description and the content both hold a line feed because a record on disk is one header
  // line followed by its content: neither may shift the border between them.
  games->Commit({"a.save", kTicks, "two\nlines"}, {'\n', 0, 255},
                [&](bool ok) { heard.push_back(fmt::to_string(ok)); });
  games->Read({.FileName = "a.save"}, [&](const auto& data) { EXPECT_EQ(data, (Bytes{'\n', 0, 255})); });
  games->FetchAll([&](const auto& all) { heard.push_back(fmt::format("listed at {}", all->at(0).PlayedTicks)); });
  games->Delete({.FileName = "a.save"});
  games->FetchAll([&](const auto& all) { heard.push_back(fmt::format("{} left", all->size())); });
  EXPECT_THAT(heard, IsEmpty());

  Drain();
  EXPECT_THAT(heard, ElementsAre("opened at 0", "true", "listed at 639173750401234567", "0 left"));
}

TEST_F(SavedGamesTest, OfCopiesThatASyncToolLeftTheOnePlayedLongestWins) {
  // Each record is moved aside before the next write replaces it under the same file name. With
  // the 5 below, three files hold 9, 3 and 5, so the winner is neither the last one written nor
  // the one under the record's own name. The content repeats the ticks, so Read shows which file
  // it came from.
  for (const int64_t played : {9, 3}) {
    records.Write({"a.save", played, ""}, Bytes{static_cast<uint8_t>(played)});
    Files::Move(records.FileOf("a.save"), folders->Cloud / fmt::format("a.save (conflict {}).record", played));
  }
  records.Write({"a.save", 5, ""}, Bytes{5});

  EXPECT_THAT(records.List(), ElementsAre(Field(&SavedGameMetadata::PlayedTicks, 9)));
  EXPECT_EQ(records.Open("a.save").PlayedTicks, 9);
  EXPECT_EQ(records.Read("a.save"), Bytes{9});
  EXPECT_THAT(Files::List(folders->Cloud), SizeIs(1));
}

/// Content decodes when it begins so, as a record that the game wrote would.
void CheckContent(const std::string&, ByteView content) {
  // The size is passed because content may hold zero bytes, at which a view made from the pointer
  // alone would end.
  if (!std::string_view(reinterpret_cast<const char*>(content.data()), content.size()).starts_with("whole"))
    throw FormatError("it is no whole record");
}

TEST_F(SavedGamesTest, ACopyWhoseContentDoesNotDecodeIsNamedAndLeftAndTheWholeCopyPlayedLongestWins) {
  const RecordFolder checked(folders->Cloud, CheckContent);
  const auto copy = [&](std::string_view name, int64_t played, std::string_view content) {
    const Path file = folders->Cloud / name;
    checked.Write({"a.save", played, ""}, Bytes(content.begin(), content.end()));
    // A copy under the record's own name is already in place after the write.
    if (file != checked.FileOf("a.save")) Files::Move(checked.FileOf("a.save"), file);
    return file;
  };
  const std::string_view kRandom = "\x8f\x03\xd2\x11\xfe\n\x01";
  const Path damaged = copy("a.save (conflicted copy).record", 9, kRandom);
  copy("a.save.record", 5, "whole 5");
  const std::string damagedBytes = Files::ReadText(damaged);
  const std::string named = fmt::format("The file {} is damaged: it is no whole record", damaged.string());

  EXPECT_THAT(checked.List(), ElementsAre(Field(&SavedGameMetadata::PlayedTicks, 5)));
  EXPECT_EQ(checked.Open("a.save").PlayedTicks, 5);
  EXPECT_EQ(checked.Read("a.save"), Bytes({'w', 'h', 'o', 'l', 'e', ' ', '5'}));
  EXPECT_EQ(Files::ReadText(damaged), damagedBytes);
  // List, Open and Read together name the damaged copy once.
  EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(named));

  // Both copies pass through the record's own file: the 7 replaces the 5 there, and once the 3 is
  // moved off, no file has that name. Open has to bring the 7 back under it and drop the 3, while
  // the damaged file stays although its header claims 9.
  copy("a.save (conflict 7).record", 7, "whole 7");
  const Path lesser = copy("a.save (conflict 3).record", 3, "whole 3");
  EXPECT_EQ(checked.Open("a.save").PlayedTicks, 7);
  EXPECT_EQ(checked.Read("a.save"), Bytes({'w', 'h', 'o', 'l', 'e', ' ', '7'}));
  EXPECT_THAT(Files::List(folders->Cloud), UnorderedElementsAre(damaged, checked.FileOf("a.save")));
  EXPECT_FALSE(Files::Exists(lesser));
  EXPECT_EQ(Files::ReadText(damaged), damagedBytes);
  EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(named));

  // Damaged itself and alone, the record is what its reader gets and names.
  Files::Delete(damaged);
  copy("a.save.record", 11, kRandom);
  EXPECT_EQ(checked.Open("a.save").PlayedTicks, 11);
  EXPECT_THAT(TakeLog(Log::Level::Error), IsEmpty());
}

TEST_F(SavedGamesTest, ARecordOrACopyThatCannotBeReadIsNamedAndNothingTakesItsPlaceOrDeletesIt) {
  const Path record = records.FileOf("a.save");
  const Path copy = folders->Cloud / "a.save (conflicted copy).record";
  records.Write({"a.save", 9, ""}, Bytes{9});
  Files::Move(record, copy);
  records.Write({"a.save", 5, ""}, Bytes{5});
  const std::string cannotRead = fmt::format("Cannot read {}: Permission denied", copy.string());

  // Readable, the copy would win with 9 against 5.
  AllowReading(copy, false);
  {
    const BoundByPermissions bound;
    // Under the name of its file, as a copy whose header is damaged: it does not pass for a missing one.
    const SavedGameMetadata unreadable{.FileName = "a.save (conflicted copy)"};
    EXPECT_THAT(records.List(), ElementsAre(Field(&SavedGameMetadata::PlayedTicks, 5),
                                            Field(&SavedGameMetadata::FileName, unreadable.FileName)));
    EXPECT_EQ(records.Open("a.save").PlayedTicks, 5);
    EXPECT_EQ(records.Read("a.save"), Bytes{5});
    EXPECT_THROW(records.Delete(unreadable.FileName), FileError);
  }
  EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(StartsWith(cannotRead), StartsWith(cannotRead)));

  AllowReading(copy, true);
  // Now the copy with 9 can be read and the record cannot. Open throws instead of answering 9, and
  // the write with 11 does not replace a file that it could not read.
  AllowReading(record, false);
  {
    const BoundByPermissions bound;
    EXPECT_THROW(records.Open("a.save"), FileError);
    EXPECT_THROW(records.Write({"a.save", 11, ""}, Bytes{11}), FileError);
    EXPECT_THROW(records.Delete("a.save"), FileError);
  }
  AllowReading(record, true);
  // Read by itself takes the record's own file: it gives 5 while a readable copy beside it holds
  // 9, and both files stay.
  EXPECT_EQ(records.Read("a.save"), Bytes{5});
  EXPECT_THAT(Files::List(folders->Cloud), ElementsAre(copy, record));
  TakeLog(Log::Level::Error);
}

TEST_F(SavedGamesTest, AFileWhoseHeaderIsDamagedIsNamedAndCountsAsNeverPlayedAndAFolderAsNone) {
  records.Write({"sound.save", 7, ""}, Bytes{7});
  // An empty file, JSON cut off inside its object, and whole JSON that is no object. In each case
  // the file stays in the list with 0 ticks instead of dropping out.
  for (const std::string_view damage : {"", "{\"name\": \"a.save\", \"played_ticks\"", "[1]\ncontent"}) {
    Files::Write(folders->Cloud / "a.save.record", damage);
    EXPECT_THAT(records.List(),
                ElementsAre(Field(&SavedGameMetadata::PlayedTicks, 0), Field(&SavedGameMetadata::PlayedTicks, 7)))
        << damage;
    EXPECT_THAT(TakeLog(Log::Level::Error),
                ElementsAre(fmt::format("The file {} is damaged: its first line is no record's header",
                                        (folders->Cloud / "a.save.record").string())))
        << damage;
  }

  Files::Delete(folders->Cloud / "a.save.record");
  Files::CreateFolder(folders->Cloud / "a.save.record");
  EXPECT_THAT(records.List(), ElementsAre(Field(&SavedGameMetadata::FileName, "sound.save")));
  EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(fmt::format("The file {} is damaged: it is a folder",
                                                                  (folders->Cloud / "a.save.record").string())));
}

TEST_F(SavedGamesTest, HostileNamesAndAFolderThatCannotBeListedFail) {
  int failures = 0;
  // The count in the last name keeps its zero byte; without it the string would end there and be
  // the ordinary name "a".
  for (const std::string& name : {std::string("../x"), {"/tmp/x"}, {"a/b"}, {""}, {"a\0b", 3}}) {
    games->Open(name, [&](const auto& game) { failures += !game; });
  }
  Drain();
  EXPECT_EQ(failures, 5);
  EXPECT_FALSE(std::filesystem::exists(folders->Cloud));

  // The answer must be null here. An empty list would mean that no games are kept, as after the
  // delete in the first test.
  Files::Write(folders->Cloud, "a file in the folder's place");
  games->FetchAll([&](const auto& all) { failures += !all; });
  Drain();
  EXPECT_EQ(failures, 6);
}

TEST_F(SavedGamesTest, AFolderThatCannotKeepRecordsRefusesTheSignInAndIsToldOnceInTheWindow) {
  Files::Write(folders->Cloud, "a file in the folder's place");
  // The file itself and a path below it both fail as "Not a directory". Each folder gets a new
  // LocalSavedGames, which has not told the player yet.
  for (const Path& folder : {folders->Cloud, folders->Cloud / "below"}) {
    LocalSavedGames elsewhere(folder);
    std::vector<bool> signedIn;
    for (int attempt = 0; attempt < 2; ++attempt) {
      elsewhere.SignInSilently([&](bool succeeded) { signedIn.push_back(succeeded); });
      ASSERT_TRUE(RunUntil([&] { return signedIn.size() == attempt + 1u; }));
      if (attempt > 0) continue;
      ASSERT_TRUE(prompts->Current()) << folder;
      EXPECT_THAT(prompts->Current()->Message,
                  StartsWith(fmt::format("Cannot keep records in {}: Not a directory", folder.string())));
      prompts->Press(0);
    }
    EXPECT_THAT(signedIn, ElementsAre(false, false)) << folder;
    EXPECT_FALSE(prompts->Current()) << "told once";
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(StartsWith("Cannot keep records in"))) << folder;
  }

  Files::Delete(folders->Cloud);
  bool signedIn = false;
  games->SignInSilently([&](bool succeeded) { signedIn = succeeded; });
  ASSERT_TRUE(RunUntil([&] { return signedIn; }));
  EXPECT_FALSE(prompts->Current());
}

}  // namespace
}  // namespace Kavento
