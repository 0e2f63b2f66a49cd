/*
 * Runs the real program on a cloud folder with something wrong in it: a damaged copy, a file in
 * the folder's place, or a record that cannot be read. Each test prepares the disk first, starts
 * the program, turns syncing on in the settings and waits for a visible result. It then closes the
 * window and checks the exit, the program's output and the files left behind. The twin plays along
 * inside the test, so its errors land in the test's own log and are taken from there.
 */
#include <unistd.h>

#include <random>
#include <thread>

#include "engine/storage/json.h"
#include "engine/storage/nrbf.h"
#include "platform/desktop/sdk/record_folder.h"
#include "services/cloud/cloud_records.h"
#include "state/models/user_data_model.h"
#include "state/runtime_game_config.h"
#include "support/real/real_time.h"
#include "support/real/twin_test.h"
#include "support/screens.h"

namespace Kavento::Faceton {
namespace {

using CloudRecords::kUserData1;
using CloudRecords::kUserData2;

constexpr char kFinished[] = "1767225601000";
constexpr char kInPlace[] = "a file in the folder's place";
// How far the click lands from the right end of the row: a row that ends at x = 700 is clicked at
// 670.
constexpr float kKnobInset = 30;

/// The real program with its cloud folder where a file-sync tool would have it, beside a twin with one of its own.
class CloudFolderTest : public TwinTest {
 public:
  RealGame::Command WithCloud() const { return WithCloud(cloud); }
  static RealGame::Command WithCloud(const Path& folder) {
    return {RealGame::kProgram, "--cloud-dir", folder.string()};
  }

  /// On its knob, which is what changes.
  void SwitchSyncOn() {
    Click("LibraryPage/SettingsButton");
    player.WaitFor("Settings/save_my_work");
    player.Settle();
    // Looked up again after Settle, because the click needs the place where the row comes to rest.
    const Rect row = player.WaitFor("Settings/save_my_work").Transform().WorldRect();
    Click(Vec2(row.max.x - kKnobInset, row.Center().y));
  }

  const Path cloud = realHome / "sync-tool folder";
};

TEST_F(CloudFolderTest, ASyncToolsDamagedCopyPlayedLongerLeavesTheGoodRecordToMerge) {
  UserDataModel finished;
  finished.CompletedImages[kFinished] = DateTime::UtcNow();
  const DateTime now = DateTime::UtcNow();
  // One day more than the good record, so by its ticks this copy would win. The header itself is
  // sound, and the damage shows only when the content is decoded.
  const Json header =
      Json::Object{{"name", kUserData1}, {"played_ticks", now.AddDays(1).Ticks()}, {"description", "Saved at noon"}};
  std::string random(300, '\0');
  // A fixed seed gives the same bytes in every run, and both folders get the same string.
  std::ranges::generate(random, std::mt19937(7));
  for (const Path& folder : {cloud, folders->Cloud}) {
    RecordFolder(folder).Write({kUserData1, now.Ticks(), "Saved at dawn"}, ToNrbf(finished));
    Files::Write(folder / "NewUserData_1.save (conflicted copy).record", header.Text() + '\n' + random);
  }
  const Path damaged = cloud / "NewUserData_1.save (conflicted copy).record";
  const std::string damagedBytes = Files::ReadText(damaged);

  Start(WithCloud());
  SwitchSyncOn();
  // The second record is not there at the start, so its appearance shows that the sync has got as
  // far as writing.
  Await("the upload", [&] { return Files::Exists(RecordFolder(cloud).FileOf(kUserData2)); });
  player.WaitUntil("the twin's upload", [&] { return Files::Exists(RecordFolder(folders->Cloud).FileOf(kUserData2)); });
  // Each names its own folder's copy, so the window is looked at, not compared.
  SaveScreen("cloud-copy-damaged-window", real->Window().Screenshot());
  real->Window().Close();
  real->ExpectOrderlyExit(fmt::format("error: The file {} is damaged: MS-NRBF: ", damaged.string()));
  TakeLog(Log::Level::Error);

  EXPECT_EQ(Files::ReadText(damaged), damagedBytes);
  // With CheckContent the folder passes over the damaged copy, as the game has to. Finding the
  // picture in both records shows that the good one was merged and not replaced by an empty state.
  const RecordFolder records(cloud, CloudRecords::CheckContent);
  for (const char* name : {kUserData1, kUserData2}) {
    EXPECT_TRUE(FromNrbf<UserDataModel>(records.Read(name)).CompletedImages.contains(kFinished)) << name;
  }
}

TEST_F(CloudFolderTest, AFileInTheCloudFoldersPlaceIsNamedAtTheStartAndInTheWindowAndTheSwitchTurnsOff) {
  // Both games name the same one, so that the window shows what the twin does.
  const Path file = folders->Cloud;
  // Written before the start, because the program already reports the folder while starting.
  Files::Write(file, kInPlace);
  Start(WithCloud(file));
  SwitchSyncOn();
  const Target told = Target::WithText("Your work isn’t kept in the cloud").In("SystemPrompt");
  player.WaitFor(told);
  ExpectAlike(told);
  SaveScreen("cloud-folder-unusable-window", real->Window().Screenshot());
  Click(Target::WithText("Done").In("SystemPrompt"));
  // A player who never signed in is offered another try, as after any failed sign-in, and declines it.
  Click("SystemPrompt/Button1");
  // Compares the switch in the window with the twin's, whose setting is checked to be off at the
  // end; together they show that the real one went back too.
  ExpectAlike("Settings/save_my_work");
  real->Window().Close();
  EXPECT_EQ(real->AwaitExit(), EXIT_SUCCESS);
  TakeLog(Log::Level::Error);

  const std::string problem = fmt::format("Cannot keep records in {}: Not a directory", file.string());
  // The problem appears twice: at the very start of the output under the option's name, and again
  // as an error when the sign-in fails.
  EXPECT_THAT(real->Process.Output(), testing::StartsWith("faceton: --cloud-dir: " + problem));
  EXPECT_THAT(real->Process.Output(), testing::HasSubstr("error: " + problem));
  EXPECT_EQ(Files::ReadText(file), kInPlace);
  EXPECT_FALSE(state->Settings()->SyncEnableNew);
}

TEST_F(CloudFolderTest, ARecordThatCannotBeReadIsToldInTheWindowAndKeepsItsBytes) {
  UserDataModel finished;
  finished.CompletedImages[kFinished] = DateTime::UtcNow();
  RecordFolder(cloud).Write({kUserData1, DateTime::UtcNow().Ticks(), "Saved at dawn"}, ToNrbf(finished));
  const Path record = RecordFolder(cloud).FileOf(kUserData1);
  const std::string bytes = Files::ReadText(record);
  // Replaces the mode with write permission alone. The file itself stays writable, so unchanged
  // bytes show that the game held back and not that the system refused a write.
  std::filesystem::permissions(record, std::filesystem::perms::owner_write);
  // Without these capabilities, root too is bound by permissions.
  RealGame::Command command = WithCloud();
  // Dropping the capabilities in this process would not last, since root regains them from the
  // bounding set when a program is executed. They are therefore taken out of that set, and setpriv
  // goes first because it runs the rest of the command.
  if (geteuid() == 0)
    command.insert(command.begin(), {"setpriv", "--bounding-set=-dac_override,-dac_read_search", "--inh-caps=-all"});

  Start(command);
  SwitchSyncOn();
  const std::string problem = fmt::format("Cannot read {}: Permission denied", record.string());
  Await("the window's line", [&] { return real->Process.Output().find(problem) != std::string::npos; });
  // A wrong write after the error cannot be waited for, so the game gets time to make one before
  // the files are checked.
  std::this_thread::sleep_for(std::chrono::seconds(2));
  SaveScreen("cloud-record-unreadable-window", real->Window().Screenshot());
  real->Window().Close();
  EXPECT_EQ(real->AwaitExit(), EXIT_SUCCESS);

  std::filesystem::permissions(record, std::filesystem::perms::owner_read, std::filesystem::perm_options::add);
  EXPECT_EQ(Files::ReadText(record), bytes);
  // The full list also shows that no second user record was written, unlike in the first test,
  // where the upload creates it.
  EXPECT_THAT(Files::List(cloud), testing::ElementsAre(record, RecordFolder(cloud).FileOf(CloudRecords::kSettings)));
  EXPECT_THAT(real->Process.Output(), testing::HasSubstr("error: " + problem));
  TakeLog(Log::Level::Error);
}

}  // namespace
}  // namespace Kavento::Faceton
