/*
 * Checks what the key-value store keeps on disk between launches. A further KeyValueStore on the
 * same folder plays the next launch: it reads the file when it is made and writes its own changes
 * when it ends. Within a launch, Save asks for a write that comes with the frame's end, so the
 * tests call Step before they look. The rest covers damaged, unreadable and unwritable files, and
 * saving together with other files in one batch.
 */
#include <fstream>

#include "support/faulty_disk.h"
#include "support/systems_test.h"

namespace Kavento {
namespace {

using KeyValueStoreTest = SystemsTest;

TEST_F(KeyValueStoreTest, KeepsTypedValuesFromOneSaveToTheNextLaunch) {
  store->SetInt("count", -7);
  store->SetFloat("sum", 0.1f);
  // JSON has no number for this value either, so it tests the form in which it is stored.
  store->SetFloat("broken", std::nanf(""));
  // The string set next replaces this integer; a key has one type at a time.
  store->SetInt("name", 1);
  store->SetString("name", "12");
  store->SetInt("gone", 1);
  store->DeleteKey("gone");
  // Another store sees only the disk, where nothing has been written yet.
  EXPECT_FALSE(KeyValueStore(folders->Config).HasKey("count"));
  store->SaveNow();

  const KeyValueStore loaded(folders->Config);
  EXPECT_EQ(loaded.GetInt("count"), -7);
  EXPECT_EQ(loaded.GetFloat("sum"), 0.1f);
  EXPECT_TRUE(std::isnan(loaded.GetFloat("broken")));
  EXPECT_EQ(loaded.GetString("name"), "12");
  // A string is not converted even if it reads as a number, so the fallback is given.
  EXPECT_EQ(loaded.GetInt("name", 5), 5);
  EXPECT_FALSE(loaded.HasKey("gone"));
}

TEST_F(KeyValueStoreTest, ADamagedFileFallsBackToItsBackupWhichStaysAsItWas) {
  const Path file = folders->Config / KeyValueStore::kFileName;
  for (const std::string_view damage : {"", "{\"Integers\": {\"level\"", "[1]", "{}", "{\"Images\": [1, 2, 3]}"}) {
    // Each of these stores writes as it ends, which leaves level 2 in the file and level 1 in the
    // backup.
    for (const int level : {1, 2}) KeyValueStore(folders->Config).SetInt("level", level);
    const std::string backup = Files::ReadText(Files::BackupOf(file));
    Files::Write(file, damage);
    // The value 1 can come from nowhere but the backup. This store also writes the file anew as it
    // ends.
    EXPECT_EQ(KeyValueStore(folders->Config).GetInt("level"), 1) << damage;
    // The damaged file must not have been rotated over the one sound copy.
    EXPECT_EQ(Files::ReadText(Files::BackupOf(file)), backup) << damage;
    EXPECT_EQ(KeyValueStore(folders->Config).GetInt("level"), 1) << damage;
    // Just one error for two launches: the second found the file sound again.
    EXPECT_THAT(TakeLog(Log::Level::Error), testing::ElementsAre(testing::HasSubstr("damaged"))) << damage;
    KeyValueStore(folders->Config).DeleteAll();
  }

  for (const int level : {1, 2}) KeyValueStore(folders->Config).SetInt("level", level);
  std::filesystem::remove(file);
  // Something inside the folder keeps it from being empty, so it cannot simply be replaced by a
  // file.
  Files::CreateFolder(file / "in its place");
  EXPECT_EQ(KeyValueStore(folders->Config).GetInt("level"), 1);
  // Nor can a save take the folder's place.
  EXPECT_THAT(TakeLog(Log::Level::Error),
              testing::ElementsAre(fmt::format("The settings in {} are damaged: it is a folder", file.string()),
                                   testing::EndsWith("Is a directory")));
}

/// Another user's file, mode 600: the store goes on without it, and never writes over it.
TEST_F(KeyValueStoreTest, AFileThatCannotBeReadIsKeptAsItIsAndItsBackupStandsInUnwritten) {
  const auto contentOf = [](const Path& path) {
    std::ifstream stream(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), {});
  };
  for (const bool isBackupReadable : {true, false}) {
    // Each round has a folder of its own, so files made unreadable in the first do not matter in
    // the second.
    const Path folder = folders->Config / (isBackupReadable ? "file" : "both");
    const Path file = folder / KeyValueStore::kFileName;
    const Path backup = Files::BackupOf(file);
    for (const int level : {1, 2}) KeyValueStore(folder).SetInt("level", level);
    // Taken before the files become unreadable, to compare them byte for byte at the end.
    const std::string held[] = {contentOf(file), contentOf(backup)};
    FaultyDisk disk;
    disk.MakeUnreadable(isBackupReadable ? std::vector{file} : std::vector{file, backup});
    {
      KeyValueStore store(folder);
      // The backup's value, or the plain default when neither file can be read.
      EXPECT_EQ(store.GetInt("level"), isBackupReadable ? 1 : 0);
      EXPECT_FALSE(store.Unsaved()) << "what could not be read is not rebuilt from its backup";
      // A change, a Save and the end of the store below all press for a write, and none may reach
      // the files.
      store.SetInt("level", 3);
      store.Save();
    }
    // The log must tell that the file cannot be read and that the write was refused, but must not
    // call it damaged.
    EXPECT_THAT(TakeLog(Log::Level::Error),
                testing::AllOf(testing::Contains(fmt::format("Cannot open {}: Permission denied", file.string())),
                               testing::Contains(testing::HasSubstr("it could not be read")),
                               testing::Not(testing::Contains(testing::HasSubstr("damaged")))));
    EXPECT_EQ(contentOf(file), held[0]) << isBackupReadable;
    EXPECT_EQ(contentOf(backup), held[1]) << isBackupReadable;
  }
}

TEST_F(KeyValueStoreTest, AFailedSaveIsLoggedAndMadeUpByTheNext) {
  FaultyDisk disk;
  disk.FillUp();
  store->SetInt("level", 3);
  store->Save();
  Step();
  EXPECT_THAT(TakeLog(Log::Level::Error), testing::ElementsAre(testing::HasSubstr("No space")));
  store->SetInt("level", 4);
  store->Save();
  Step();
  EXPECT_THAT(TakeLog(Log::Level::Error), testing::IsEmpty()) << "the same reason is told once";
  store->SetInt("level", 3);

  disk.Repair();
  Step();
  // The failed save is not repeated on its own once the disk works; the change waits for the next
  // Save.
  EXPECT_EQ(KeyValueStore(folders->Config).GetInt("level"), 0) << "only a save asked for writes";
  store->Save();
  Step();
  EXPECT_EQ(KeyValueStore(folders->Config).GetInt("level"), 3);
}

TEST_F(KeyValueStoreTest, AFrameThatSavesOftenWritesTheStoreOnceAtItsEnd) {
  const Path file = folders->Config / KeyValueStore::kFileName;
  FaultyDisk disk{std::string(KeyValueStore::kFileName)};
  int writes = 0;
  // Counts only writes to the store's own file, so those to its backup do not add to the number.
  disk.Watch([&](const Path& path) { writes += path.filename() == KeyValueStore::kFileName; });
  for (const int level : {1, 2, 3}) {
    store->SetInt("level", level);
    store->Save();
  }
  // Three saves so far and no file: the write waits for the frame to end.
  EXPECT_FALSE(Files::Exists(file));
  Step();
  EXPECT_EQ(KeyValueStore(folders->Config).GetInt("level"), 3);
  store->SetInt("unsaved", 1);
  Step(3);
  // Three more frames pass with a change that no Save asked for, and nothing is written.
  EXPECT_EQ(writes, 1);

  // In the background, too, as a game there may be ended without a word.
  Inject<Application>().SetInBackground(true);
  store->Save();
  Step();
  EXPECT_EQ(KeyValueStore(folders->Config).GetInt("unsaved"), 1);
  EXPECT_EQ(writes, 2);
}

TEST_F(KeyValueStoreTest, ItsChangesLandWithOtherFilesAndTheNextStoreFindsThemWhereverAKillCutThem) {
  const Path record = folders->Data / Folders::kBatchRecord;
  const Path other = folders->Data / "level.save";
  const std::span others(&folders->Config, 1);
  FaultyDisk disk;
  std::set<std::string> outcomes;
  for (int steps = 0, isCut = true; isCut; ++steps) {
    // Brings the file back to level 1, whichever outcome the round before had.
    KeyValueStore(folders->Config).SetInt("level", 1);
    Files::Write(other, "1");
    KeyValueStore store(folders->Config);
    store.SetInt("level", 2);
    // Hands out the change without writing it, so the caller can put it in a batch with other
    // files.
    const std::optional<FileChange> change = store.Unsaved();
    ASSERT_TRUE(change && change->KeepsBackup);
    const FileChange changes[] = {*change, {other, Bytes{'2'}}};
    isCut = disk.KillsDuring(steps, [&] { Files::WriteBatch(record, changes, others); });
    // Or its end would write it, as a killed game would not.
    store.MarkSaved();
    // Given the record, the store finishes the cut batch before it reads its file; otherwise it
    // could load level 1 just before level 2 lands.
    const KeyValueStore next(folders->Config, record);
    outcomes.insert(fmt::format("level {}, {}", next.GetInt("level"), Files::ReadText(other)));
  }
  // Either both files are old or both are new; "level 2, 1" would be a torn save.
  EXPECT_THAT(outcomes, testing::ElementsAre("level 1, 1", "level 2, 2"));

  // Until the file is sound again, its backup is the only copy that is, and stays.
  Files::Write(folders->Config / KeyValueStore::kFileName, "[1]");
  KeyValueStore restored(folders->Config);
  // Nothing was set, yet there is a change to write: the content restored from the backup. It asks
  // for no rotation, which would put the damaged file in the backup's place.
  EXPECT_FALSE(restored.Unsaved()->KeepsBackup);
  restored.MarkSaved();
  EXPECT_FALSE(restored.Unsaved());
  // Takes out the error that the damaged file has logged.
  TakeLog(Log::Level::Error);
}

}  // namespace
}  // namespace Kavento
