#include <csignal>

#include "engine/storage/nrbf.h"
#include "library_ui/settings/player_data_erasure.h"
#include "shell/config/game_config.h"
#include "state/catalogue/work_history_images.h"
#include "state/runtime_game_config.h"
#include "state/saves/save_files.h"
#include "support/faulty_disk.h"
#include "support/game/easel.h"
#include "support/game/finish_steps.h"
#include "support/game/menu_steps.h"
#include "support/game/random_player.h"

namespace Kavento::Faceton {
namespace {

/// What the save files in a data folder hold, read without the game's help. A damaged one throws.
struct Saved {
  explicit Saved(const Path& data) {
    Read(data / "Data" / UserDataModel::kFileName, User);
    Read(data / "Data" / MagicItemsModel::kFileName, Boosters);
    Read(data / "Data" / SettingsModel::kFileName, Settings);
    for (const Path& file : Files::List(data / "Saves", ".save")) {
      Pictures[file.stem()] = FromNrbf<ProgressRecord>(Files::Read(file));
    }
  }

  template <class Record>
  static void Read(const Path& file, std::optional<Record>& record) {
    if (Files::Exists(file)) record = FromNrbf<Record>(Files::Read(file));
  }

  /// It never falls while a player only colours.
  size_t Deeds() const {
    size_t deeds = Boosters.has_value() + Settings.has_value() + (User ? 1 + User->CompletedImages.size() : 0);
    for (const auto& [key, record] : Pictures) deeds += record.Mask.size();
    return deeds;
  }

  std::optional<UserDataModel> User;
  std::optional<MagicItemsModel> Boosters;
  std::optional<SettingsModel> Settings;
  std::map<std::string, ProgressRecord> Pictures;
};

class KilledJourney : public GameTest {
 protected:
  Path Moment(int number) const { return scratch / std::to_string(number); }

  /// A first start, a picture begun and left, another finished, and a trip to the background.
  void PlayThrough() {
    KeepFinishUndisturbed(*this);
    UseSmallPreviews();
    LaunchToLibrary(*this);
    OpenPictureFromMenu(*this, Pictures::kFox);
    easel.WaitForPicture();
    easel.FillColor(*easel.Selected());
    easel.Leave();
    easel.Open(Pictures::kHeart);
    easel.Finish();
    WaitForFinishScreen(*this);
    player.Back();
    WaitForLibrary(*this);
    player.Minimize();
  }

  /// Copies the files as a kill at each step of the play-through would leave them, and answers how often.
  int RecordMoments() {
    InEarlierRun([&] {
      int moments = 0;
      FaultyDisk disk;
      disk.Watch([&](const Path&) { CopyFolder(home.Root(), Moment(moments++)); });
      PlayThrough();
      runtime.reset();
      notes = moments;
    });
    return notes.AsInteger();
  }

  /// The steps of the journals are not counted, as they would be most of them.
  void PlayUntilKilled(uint64_t seed, int steps) {
    FaultyDisk disk;
    disk.Watch([&](const Path& file) {
      if (file.parent_path() == home / "state" || steps-- > 0) return;
      if (HasFailure()) _exit(EXIT_FAILURE);
      raise(SIGKILL);
    });
    RandomPlayer random(*this, seed, trail);
    LaunchAndExpectWhatWasSaved();
    random.Play(std::numeric_limits<int>::max());
    runtime.reset();
  }

  void StartAndReachLibrary() {
    LaunchAndExpectWhatWasSaved();
    RandomPlayer(*this, 1, trail).ReturnToLibrary();
  }

  void LaunchAndExpectWhatWasSaved() {
    // A kill in the midst of an erasure leaves the rest of it to this start.
    if (Files::Exists(ErasureMarkOf(*folders))) {
      UseSmallPreviews();
      LaunchToMainScene();
      EXPECT_TRUE(RuntimeGameConfig::IsNewUser);
      EXPECT_TRUE(state->ProgressImagesGlobal().Images.empty());
      return;
    }
    // What a kill left halfway lands at the start, before anything is read.
    Files::FinishBatch(folders->Data / SaveFiles::kBatchRecord, std::span(&folders->Config, 1));
    const Saved saved(folders->Data);
    UseSmallPreviews();
    LaunchToMainScene();
    if (saved.Boosters) EXPECT_EQ(ToNrbf(*state->MagicItems()), ToNrbf(*saved.Boosters));
    if (saved.Settings) EXPECT_EQ(ToNrbf(*state->Settings()), ToNrbf(*saved.Settings));
    if (saved.User) ExpectUserData(*saved.User);
    RunFor(1, 0.1);
    for (const auto& [key, record] : saved.Pictures) ExpectProgress(key, record);
  }

  void ExpectUserData(const UserDataModel& saved) {
    EXPECT_EQ(state->UserData()->FirstStart, saved.FirstStart);
    for (const auto& [key, time] : saved.CompletedImages) EXPECT_TRUE(state->CompletedImages().contains(key)) << key;
    for (const auto& [key, unlock] : saved.UnlockedImages) EXPECT_TRUE(state->IsUnlockedImage(key)) << key;
  }

  void ExpectProgress(const std::string& key, const ProgressRecord& saved) {
    SCOPED_TRACE(key);
    const auto entry = FindRecord(state->ProgressImagesGlobal().Images, key);
    ASSERT_TRUE(entry);
    // The index may be ahead of the file, as it is kept up to date in memory.
    EXPECT_GE(entry->Progress, ProgressEntry(saved).Progress);
    if (saved.Completed) EXPECT_TRUE(entry->Completed && state->CompletedImages().contains(key));
  }

  TemporaryFolder scratch;
  const Path trail = scratch / "trail";
  Easel easel{*this};
};

TEST_F(KilledJourney, AtEveryStepOfAPlayThroughTheNextStartHasAllThatWasSaved) {
  const int moments = RecordMoments();
  const Saved last(Moment(moments - 1) / folders->Data.filename());
  ASSERT_TRUE(last.Pictures.contains(Pictures::kFox) && last.User->CompletedImages.contains(Pictures::kHeart));

  const int stride = std::max(moments / NumberFromEnvironment("FACETON_KILLS", 5), 1);
  size_t deeds = 0;
  for (int moment = 0; moment < moments; ++moment) {
    SCOPED_TRACE(fmt::format("killed at step {} of {}", moment, moments));
    const Saved saved(Moment(moment) / folders->Data.filename());
    ASSERT_GE(saved.Deeds(), std::exchange(deeds, saved.Deeds()));
    if ((moment + 1) % stride != 0) continue;
    ReplaceHome(Moment(moment));
    ASSERT_EQ(TryEarlierRun([&] { StartAndReachLibrary(); }), RunEnd::Passed);
  }
  std::cout << fmt::format("{} starts after {} steps\n", moments / stride, moments);
}

TEST_F(KilledJourney, AgainAndAgainInRandomPlayEachStartHasAllThatWasSaved) {
  constexpr int kMostSteps = 300;
  constexpr int kLongestPause = 12 * 3600;
  const int seed = NumberFromEnvironment("FACETON_SEED", 1);
  const int kills = NumberFromEnvironment("FACETON_KILLS", 3);
  std::mt19937 dice(seed);

  for (int killed = 0; killed < kills;) {
    const uint64_t playSeed = dice();
    const int steps = dice() % kMostSteps;
    const RunEnd end = TryEarlierRun([&] { PlayUntilKilled(playSeed, steps); });
    ASSERT_NE(end, RunEnd::Failed) << fmt::format("FACETON_SEED={}, after {} kills\n", seed, killed)
                                   << RandomPlayer::EndOfTrail(trail);
    killed += end == RunEnd::Killed;
    clock.Advance(dice() % kLongestPause);
  }
  InEarlierRun([&] { StartAndReachLibrary(); });
}

}  // namespace
}  // namespace Kavento::Faceton
