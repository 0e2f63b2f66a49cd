/*
 * Checks that files are replaced whole, alone or as a batch, whatever fails on the way. The tests
 * write real files in a temporary folder, while FaultyDisk makes a chosen step fail or cuts the
 * work there as a kill would. Several tests raise that step from 0 until a run gets through
 * without a fault, so that each step is cut once. A batch leaves a record while it is under way,
 * and FinishBatch plays the next start, which completes or drops what was left. The remaining
 * tests cover files that cannot be read, file times, the instance lock and the standard folders.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <thread>

#include "engine/storage/folders.h"
#include "engine/storage/format_error.h"
#include "engine/storage/instance_lock.h"
#include "support/environment_change.h"
#include "support/faulty_disk.h"
#include "support/temporary_folder.h"

namespace Kavento {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

class FilesTest : public testing::Test {
 protected:
  // Turns a FileError into false; another kind of exception still fails the test.
  bool TrySave(std::string_view content) {
    try {
      Files::WriteWithBackup(file, content);
      return true;
    } catch (const FileError&) {
      return false;
    }
  }

  TemporaryFolder folder;
  const Path file = folder / "saves/UserData.save";
  const Path backup = folder / "saves/UserData.save.old";
};

TEST(PathInFolder, AcceptsOnlyOnePlainComponent) {
  using namespace std::string_literals;
  // The s suffix keeps the whole of "a\0b"; as a plain literal it would end at the null and pass
  // as "a". A name of 255 characters is refused as too long, whatever its letters.
  for (const std::string& name :
       {"../x"s, "/etc/x"s, "a/b"s, ""s, "a\0b"s, "."s, ".."s, "..\\x"s, "a\nb"s, std::string(255, 'x')}) {
    EXPECT_EQ(PathInFolder("/data", name), std::nullopt) << name;
  }
  // Dots are fine within a name: "..x" is accepted, as just "." and ".." by themselves lead
  // elsewhere.
  for (const std::string name : {"images.images.1.mini.file", "..x", "día 1"}) {
    EXPECT_EQ(PathInFolder("/data", name), "/data/" + name);
  }
}

TEST_F(FilesTest, KeepsThePreviousContentAsTheBackupUntilDeleted) {
  Files::WriteWithBackup(file, "the first");
  // With nothing to keep yet, the first write makes no backup.
  EXPECT_THAT(Files::List(file.parent_path()), ElementsAre(file));
  Files::WriteWithBackup(file, "second");
  EXPECT_THAT(Files::List(file.parent_path()), ElementsAre(file, backup));
  // The filter goes by the end of the name, so "UserData.save.old" does not count as a ".save".
  EXPECT_THAT(Files::List(file.parent_path(), ".save"), ElementsAre(file));
  EXPECT_EQ(Files::ReadText(file), "second");
  EXPECT_EQ(Files::ReadText(backup), "the first");

  Files::Delete(file);
  // Deleting a file takes its backup along.
  EXPECT_THAT(Files::List(file.parent_path()), ElementsAre());
  EXPECT_THROW(Files::Read(file), FileError);
}

TEST_F(FilesTest, AFailedWriteChangesNothingAndLeavesNothingBehind) {
  // Two saves, so that there is both a file and a backup to lose.
  TrySave("first");
  TrySave("second");
  FaultyDisk disk;
  for (const auto fail : {&FaultyDisk::FillUp, &FaultyDisk::FailRenames}) {
    (disk.*fail)();
    EXPECT_FALSE(TrySave("third"));
    // The list would also show a temporary file left over from the failed write.
    EXPECT_THAT(Files::List(file.parent_path()), ElementsAre(file, backup));
    EXPECT_EQ(Files::ReadText(file), "second");
    EXPECT_EQ(Files::ReadText(backup), "first");
  }
}

TEST_F(FilesTest, AFaultOrAKillAtAnyStepLeavesWholeFiles) {
  FaultyDisk disk;
  for (const auto fail : {&FaultyDisk::FailAfter, &FaultyDisk::KillAfter}) {
    int steps = 0;
    do {
      // Every round starts from the same two files. That these saves succeed, and that the list
      // below holds nothing else, also shows that what a cut write left does not hinder or outlast
      // the next one.
      disk.Repair();
      ASSERT_TRUE(TrySave("first") && TrySave("second"));
      ASSERT_THAT(Files::List(file.parent_path()), ElementsAre(file, backup));
      (disk.*fail)(steps++);
      const bool isSaved = TrySave("third");
      // The step count has moved on already, so a failure message names one more than the step
      // that was cut.
      EXPECT_EQ(Files::ReadText(file), isSaved ? "third" : "second") << steps;
      // A save may succeed and still leave the older backup, when renewing the backup was the step
      // that failed.
      EXPECT_THAT(Files::ReadText(backup), AnyOf("first", isSaved ? "second" : "first")) << steps;
    } while (disk.HasFailed());
    // Guards against a loop that ends early because no fault was ever met.
    EXPECT_GT(steps, 4);
  }
}

/// Two files that change and one that goes, as one batch.
class FileBatchTest : public FilesTest {
 protected:
  void SetUp() override {
    for (const auto& [path, content] : {std::pair(first, "first 1"), std::pair(second, "second 1")}) {
      // Written twice, so the backup ends as "older" and the file as its content whatever an
      // earlier round left. The tests call SetUp again for each round and rely on this.
      Files::WriteWithBackup(path, "older");
      Files::WriteWithBackup(path, content);
    }
    Files::WriteWithBackup(gone, "gone");
  }

  bool TryBatch() {
    const auto bytes = [](std::string_view text) { return Bytes(text.begin(), text.end()); };
    // A change without content stands for a deletion.
    const FileChange changes[] = {{first, bytes("first 2")}, {second, bytes("second 2")}, {gone, std::nullopt}};
    try {
      Files::WriteBatch(record, changes);
      return true;
    } catch (const FileError&) {
      return false;
    }
  }

  /// What the three files and their backups hold, "-" for none and "?" for a backup that is not told.
  std::string State(bool withBackups = true) const {
    std::string state;
    for (const Path& path : {first, Files::BackupOf(first), second, Files::BackupOf(second), gone}) {
      const bool isTold = withBackups || path.extension() != ".old";
      // A backup that is not told gives "?" whether it exists or not, so states that differ just
      // there compare as equal.
      state += (!isTold ? "?" : Files::Exists(path) ? Files::ReadText(path) : "-") + ",";
    }
    return state;
  }

  const Path record = folder / "saves/batch";
  const Path first = folder / "saves/one/first.save";
  const Path second = folder / "saves/two/second.save";
  const Path gone = folder / "saves/two/gone.save";
};

TEST_F(FileBatchTest, CutAtAnyStepItHasLandedWholeOrNotAtAllOnceFinished) {
  FaultyDisk disk;
  // As with one file, a backup that fails to be renewed is no reason to fail; a kill leaves that to the next start.
  for (const auto [fail, withBackups] : {std::pair(&FaultyDisk::FailAfter, false), {&FaultyDisk::KillAfter, true}}) {
    // With a fault, the backups may be old or renewed and are left out of the comparison; after a
    // kill they must match as well.
    const std::string before = withBackups ? "first 1,older,second 1,older,gone," : "first 1,?,second 1,?,gone,";
    const std::string after = withBackups ? "first 2,first 1,second 2,second 1,-," : "first 2,?,second 2,?,-,";
    std::set<std::string> outcomes;
    int steps = 0;
    for (bool isCut = true; isCut;) {
      SetUp();
      ASSERT_EQ(State(), "first 1,older,second 1,older,gone,");
      (disk.*fail)(steps++);
      const bool isWritten = TryBatch();
      // Read before the repair, so it tells of this round's batch.
      isCut = disk.HasFailed();
      disk.Repair();
      Files::FinishBatch(record);
      const std::string state = State(withBackups);
      // Success promises the new state. Failure promises just one of the two, since a batch cut
      // after its record was written is completed by FinishBatch.
      if (isWritten) EXPECT_EQ(state, after) << steps;
      EXPECT_THAT(state, AnyOf(before, after)) << steps;
      EXPECT_THAT(Files::ReadText(Files::BackupOf(first)), AnyOf("older", "first 1")) << steps;
      outcomes.insert(state);
      // What the batch leaves does not come back at the next.
      Files::FinishBatch(record);
      EXPECT_EQ(State(withBackups), state) << steps;
    }
    // Both outcomes have to occur, or the sweep would not have cut on either side of the record.
    // The set is sorted, so the state before comes first.
    EXPECT_THAT(outcomes, ElementsAre(before, after)) << "a kill after the record is finished by the next start";
    EXPECT_GT(steps, 10);
  }
}

TEST_F(FileBatchTest, AFileThatHoldsItsNewContentKeepsItsBackupAndABatchFinishesTheOneBefore) {
  ASSERT_TRUE(TryBatch());
  // Brings the deleted file back, so the repeated batch still has something to do.
  Files::WriteWithBackup(gone, "back");
  ASSERT_TRUE(TryBatch());
  // The first two files already held their new content. Had they been rotated again, their backups
  // would read "first 2" and "second 2", and the older content would be lost.
  EXPECT_EQ(State(), "first 2,first 1,second 2,second 1,-,");

  // Lays out by hand what a cut batch leaves: the record, and the new content beside the file it
  // is for.
  Files::Write(record, "write one/first.save\n");
  Files::Write(folder / "saves/one/first.save.new", "first 3");
  ASSERT_TRUE(TryBatch());
  EXPECT_EQ(Files::ReadText(first), "first 2");
  // The batch left over is finished first and puts "first 3" in place; the new batch then writes
  // "first 2" and rotates "first 3" into the backup.
  EXPECT_EQ(Files::ReadText(Files::BackupOf(first)), "first 3");
}

TEST_F(FileBatchTest, ARecordThatDoesNotReadAsOneIsDroppedAndNamed) {
  // Content lies ready for the file, so a cut "write two/gone.save" that was obeyed all the same
  // would show as "changed".
  Files::Write(folder / "saves/two/gone.save.new", "changed");
  // In the last case the first line is whole and only the second is cut. The file must stay even
  // so, which means the record is checked to its end before a line of it is carried out.
  const std::pair<std::string, std::string> kDamages[] = {
      {"delete ../outside\n", "lies outside its folder"}, {"delete /etc/outside\n", "lies outside its folder"},
      {"move two/gone.save\n", "no change in"},           {"", "it is empty"},
      {"write two/gone.save", "it is cut short"},         {"delete two/gone.save\nwrite two/go", "it is cut short"}};
  for (const auto& [text, reason] : kDamages) {
    Files::Write(record, text);
    EXPECT_THAT(
        [&] { Files::FinishBatch(record); },
        testing::ThrowsMessage<FormatError>(testing::AllOf(
            testing::StartsWith(fmt::format("The file {} is damaged: ", record.string())), testing::HasSubstr(reason))))
        << text;
    // The damaged record is gone after the error, so the next start does not stumble over it
    // again.
    EXPECT_FALSE(Files::Exists(record));
    EXPECT_EQ(Files::ReadText(gone), "gone") << text;
  }

  Files::CreateFolder(record);
  EXPECT_THAT([&] { Files::FinishBatch(record); }, testing::ThrowsMessage<FormatError>(fmt::format(
                                                       "The file {} is damaged: it is a folder", record.string())));
  EXPECT_EQ(Files::ReadText(gone), "gone");
}

TEST_F(FileBatchTest, ABatchSpansTheFoldersThatItsCallerNamesAndNoOther) {
  const Path settings = folder / "config";
  const Path setting = settings / "preferences.json";
  const std::span others(&settings, 1);
  const auto bytes = [](std::string_view text) { return Bytes(text.begin(), text.end()); };
  FaultyDisk disk;
  std::set<std::string> outcomes;
  // The flag is an int here because it shares its declaration with the step count.
  for (int steps = 0, isCut = true; isCut; ++steps) {
    SetUp();
    Files::WriteWithBackup(setting, "setting 1");
    const FileChange changes[] = {{first, bytes("first 2")}, {setting, bytes("setting 2")}};
    isCut = disk.KillsDuring(steps, [&] { Files::WriteBatch(record, changes, others); });
    // The finishing call has to be given the same folders as the write, or it would refuse the
    // record.
    Files::FinishBatch(record, others);
    outcomes.insert(Files::ReadText(first) + ", " + Files::ReadText(setting));
  }
  EXPECT_THAT(outcomes, ElementsAre("first 1, setting 1", "first 2, setting 2"));

  // Unless the caller names its folder, a file outside the record's is refused, as is one outside every folder named.
  for (const auto& [text, isNamed] : {std::pair(fmt::format("write {}\n", setting.native()), false),
                                      {"write /etc/outside\n", true},
                                      {fmt::format("write {}/../outside\n", settings.native()), true}}) {
    // The last of these begins with a folder that is named and then climbs out of it, so comparing
    // the start of the path would not be enough.
    Files::Write(record, text);
    EXPECT_THAT([&] { Files::FinishBatch(record, isNamed ? others : std::span<const Path>()); },
                testing::ThrowsMessage<FormatError>(testing::HasSubstr("lies outside its folder")))
        << text;
    EXPECT_FALSE(Files::Exists(record));
  }
  EXPECT_EQ(Files::ReadText(setting), "setting 2");
}

/// What a file holds, read past the disk that refuses to open it.
std::string ContentOf(const Path& path) {
  std::ifstream stream(path, std::ios::binary);
  // A file that is missing or does not open gives an empty string.
  return {std::istreambuf_iterator<char>(stream), {}};
}

TEST_F(FileBatchTest, AFileThatIsThereAndCannotBeReadIsHeldAsItIsWhateverWouldChangeIt) {
  FaultyDisk disk;
  disk.MakeUnreadable({first, record});
  EXPECT_THAT([&] { Files::ReadOrHold(first); },
              testing::ThrowsMessage<FileError>(fmt::format("Cannot open {}: Permission denied", first.string())));
  EXPECT_TRUE(Files::IsHeld(first));
  EXPECT_THROW(Files::ReadTextOrHold(first), FileError);
  EXPECT_THROW(Files::ReadOrHold(folder / "missing"), FileError);
  EXPECT_FALSE(Files::IsHeld(folder / "missing")) << "a missing file holds nothing";
  // The file was tried twice above, yet it is reported once; taking the list also empties it.
  const std::vector<FileError> held = Files::TakeNewlyHeld();
  ASSERT_EQ(held.size(), 1u) << "the player hears of each file once";
  EXPECT_EQ(held[0].File(), first);
  EXPECT_EQ(held[0].Reason(), "Permission denied");
  EXPECT_TRUE(Files::TakeNewlyHeld().empty());

  const auto state = [&] {
    std::string state;
    for (const Path& path : {first, Files::BackupOf(first), second, Files::BackupOf(second), gone}) {
      state += ContentOf(path) + ",";
    }
    // The number of files in both folders is part of the state, so a temporary file left behind
    // shows as well.
    return state + std::to_string(Files::List(first.parent_path()).size() + Files::List(second.parent_path()).size());
  };
  const std::string before = state();
  ASSERT_THAT(before, testing::StartsWith("first 1,older,second 1,older,gone,"));
  const auto bytes = [](std::string_view text) { return Bytes(text.begin(), text.end()); };
  const std::function<void()> changes[] = {
      [&] { Files::Write(first, "first 2"); },
      [&] { Files::WriteWithBackup(first, "first 2"); },
      [&] { Files::Delete(first); },
      [&] { Files::Move(second, first); },
      [&] {
        // The held file comes second, so the batch must be refused before its first change is
        // made.
        const FileChange batch[] = {{second, bytes("second 2")}, {first, bytes("first 2")}, {gone, std::nullopt}};
        Files::WriteBatch(record, batch);
      },
      [&] {
        const FileChange batch[] = {{second, bytes("second 2")}, {first, std::nullopt}};
        Files::WriteBatch(record, batch);
      },
  };
  for (const auto& change : changes) {
    EXPECT_THAT(change, testing::ThrowsMessage<FileError>(testing::HasSubstr("it could not be read")));
    EXPECT_EQ(state(), before) << "nothing of its batch changes, and nothing is left beside the files";
  }
  // Nor is it rotated into a backup that a later write replaces; a write that keeps no backup leaves it be.
  Files::Hold(FileError("open", Files::BackupOf(second), EACCES));
  // This write would move "second 1" over the held backup, so it is refused. The plain write below
  // does not touch the backup and goes through.
  EXPECT_THROW(Files::WriteWithBackup(second, "second 2"), FileError);
  Files::Write(second, "second 2");
  EXPECT_EQ(ContentOf(Files::BackupOf(second)), "older");

  // A batch record that cannot be read is held, and every batch waits for it.
  Files::Write(record, "write one/first.save\n");
  EXPECT_THAT([&] { Files::FinishBatch(record); }, testing::ThrowsMessage<FileError>(testing::HasSubstr("Permission")));
  EXPECT_TRUE(Files::IsHeld(record));
  const FileChange deletion[] = {{gone, std::nullopt}};
  // The batch touches no held file of its own; the record alone stops it, as a new one would
  // overwrite it.
  EXPECT_THROW(Files::WriteBatch(record, deletion), FileError);
  EXPECT_EQ(ContentOf(record), "write one/first.save\n");
  EXPECT_EQ(ContentOf(gone), "gone");
}

TEST_F(FilesTest, WritersOfOnePathTakeTurns) {
  const std::string longer(100'000, 'a'), shorter(10, 'b');
  const auto write = [this](const std::string& content) {
    for (int i = 0; i < 10; ++i) {
      EXPECT_TRUE(TrySave(content));
      // The two contents differ widely in length, so a file caught half written would most likely
      // show another size.
      EXPECT_THAT(Files::ReadText(file).size(), AnyOf(100'000u, 10u));
    }
  };
  // Declared after the strings and joined when they leave scope, so both threads end before what
  // they use is destroyed.
  const std::jthread first(write, longer), second(write, shorter);
}

TEST_F(FilesTest, AFileTimeReadsBackToTheTick) {
  // A tick is 100 nanoseconds. The last digit is not zero, so a time rounded to microseconds would
  // not compare equal.
  const DateTime time(638'000'000'001'234'567, DateTimeKind::Utc);
  TrySave("x");
  Files::SetLastWriteTime(file, time);
  EXPECT_EQ(Files::LastWriteTime(file).Ticks(), time.Ticks());
}

TEST_F(FilesTest, OnlyOneGameHoldsTheDataFolder) {
  std::optional<InstanceLock> first(std::in_place, folder / "data");
  EXPECT_TRUE(first->IsHeld());
  // The lock refuses a second holder even within the same process.
  EXPECT_FALSE(InstanceLock(folder / "data").IsHeld());
  first.reset();
  EXPECT_TRUE(InstanceLock(folder / "data").IsHeld());
}

TEST_F(FilesTest, FoldersFollowTheEnvironmentAndNotTheWorkingDirectory) {
  EnvironmentChange environment;
  environment.Set("HOME", folder.Root())
      .Set("XDG_DATA_HOME", "/elsewhere")
      .Set("XDG_STATE_HOME", "relative")
      .Unset("XDG_CONFIG_HOME")
      .Unset("XDG_PICTURES_DIR")
      .WorkIn("/");
  // The variable for the pictures is unset, so the folder has to come from this file, with $HOME
  // replaced by its value.
  Files::Write(folder / ".config/user-dirs.dirs", "# Folders\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n");

  const Folders folders("game");
  EXPECT_EQ(folders.Data, "/elsewhere/game");
  EXPECT_EQ(folders.Cloud, "/elsewhere/game-cloud");
  EXPECT_EQ(folders.Config, folder / ".config/game");
  // A relative path in the variable is ignored, and the default below the home folder is taken.
  EXPECT_EQ(folders.State, folder / ".local/state/game");
  EXPECT_EQ(folders.Pictures, folder / "Bilder");
  // Found although the working directory is "/", so the assets are not looked up relative to that.
  EXPECT_EQ(folders.Assets, std::filesystem::canonical(FACETON_BUILD_DIR) / "assets");
}

}  // namespace
}  // namespace Kavento
