/*
 * Plays the game against a cloud that is a folder on disk, and checks that progress, settings and
 * screenshots are merged without loss. Tests reach that folder in two ways: through the game,
 * whose sync SwitchOn and Sync start and AwaitSync waits out, and directly through records, where
 * Put leaves what another installation would have written. On runs the game as a named
 * installation with its own data and settings, so several can meet in the one cloud. The script
 * makes chosen calls fail, stay silent or answer late. User data lies in two records, and
 * NewestCopy reads the one played longer.
 */
#include <random>

#include "engagement/achievements/achievement_manager.h"
#include "engagement/achievements/achievement_progress.h"
#include "engine/storage/nrbf.h"
#include "library_ui/library/category_ids.h"
#include "library_ui/tiles/ui_image_item.h"
#include "platform/desktop/overlay/prompt_queue.h"
#include "platform/desktop/sdk/local_saved_games.h"
#include "services/cloud/cloud_handler.h"
#include "services/cloud/google_play_wrapper.h"
#include "shell/signals/main_menu_signals.h"
#include "state/catalogue/image_library.h"
#include "state/catalogue/work_history_images.h"
#include "state/files/file_manager.h"
#include "state/runtime_game_config.h"
#include "support/game/easel.h"
#include "support/game/menu_steps.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton {
namespace {

using CloudRecords::kSettings;
using CloudRecords::kUserData1;
using CloudRecords::kUserData2;
using GameEnums::AchievementType;
using GameEnums::DevicePower;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::StartsWith;
using testing::UnorderedElementsAre;

/// The key of one of the library's drawings.
std::string Picture(int number) { return std::to_string(1767225601000 + 1000 * int64_t{number}); }
// A drawing outside the series that Picture counts through. It has to be unlocked before the
// library shows it.
constexpr char kHidden[] = "1767225600202";

class CloudTest : public GameTest {
 public:
  // Looked up at each call, so that no test holds a handler across a launch or a change of scene.
  CloudHandler& Cloud() { return *CloudHandler::Instance; }

  void AwaitSync() {
    // The first wait gives a sync time to begin. Without it the condition below would already
    // hold, and the wait would end before anything had happened. The handler and the store behind
    // it are both asked, as either may still be at work.
    player.Wait(2.5);
    player.WaitUntil("the sync", [&] { return !Cloud().IsSyncing() && !Inject<LocalSavedGames>().IsBusy(); }, 100);
    player.Wait(0.5);
  }

  void SwitchOn() {
    Cloud().ToggleSyncEnable(true);
    AwaitSync();
  }

  void Sync() {
    Cloud().Sync();
    AwaitSync();
  }

  /// One run of the installation of that name, which has folders of its own but shares the cloud.
  void On(const std::string& installation, const Action<>& run) {
    // The folders and the key-value store are replaced before the launch, which reads them. The
    // cloud folder is left alone, and that is what the installations share. The same name finds
    // its earlier files again.
    InEarlierRun([&] {
      folders->Data = home / installation / "data";
      Services().BindInstance<KeyValueStore>(std::make_shared<KeyValueStore>(home / installation / "config"));
      LaunchToMainScene();
      run();
    });
  }

  // Progress of exactly 1 also records the picture as finished, with the same time as its
  // progress. Anything less leaves it in progress.
  void WorkOn(const std::string& key, float progress) {
    const DateTime now = DateTime::UtcNow();
    state->SaveProgressImage(key, {.Timestamp = now.Ticks(), .Completed = progress == 1, .Progress = progress});
    if (progress == 1) state->FinishImage(key, now);
    state->SaveUserData();
    player.Wait(0.1);
  }

  // Writes past the game and its scripted calls. The time becomes the record's played time, by
  // which the newer of two copies is chosen.
  void Put(const std::string& name, DateTime time, const Bytes& content) {
    records.Write({name, time.Ticks(), ""}, content);
  }

  /// What another installation would merge.
  UserDataModel NewestCopy() {
    // The greater played time wins, and on a tie the second record is read.
    const bool isFirst = records.Open(kUserData1).PlayedTicks > records.Open(kUserData2).PlayedTicks;
    return FromNrbf<UserDataModel>(records.Read(isFirst ? kUserData1 : kUserData2));
  }

  // User data that knows of nothing but one finished picture, so a merge that replaced instead of
  // adding would lose the rest.
  static Bytes CopyFinishing(const std::string& key) {
    UserDataModel model;
    model.CompletedImages[key] = DateTime::UtcNow();
    return ToNrbf(model);
  }

  // The test's own view of the folder that the game uses as its cloud.
  RecordFolder records{folders->Cloud, CloudRecords::CheckContent};
};

TEST_F(CloudTest, TwoInstallationsEndUpWithWhatEitherDid) {
  // The manager is asked for at each use, since every run of an installation has its own.
  const auto achievement = [] {
    return RuntimeGameConfig::AchievementManager->GetProgress(AchievementType::Master_UseHints);
  };
  const auto expectMerged = [&] {
    EXPECT_THAT(state->CompletedImages(), UnorderedElementsAre(Key(Picture(0)), Key(Picture(2)), Key(Picture(3))));
    EXPECT_EQ(state->ImageCompletePercent(Picture(0)), 1);
    EXPECT_EQ(state->ImageCompletePercent(Picture(2)), 1);
    EXPECT_FALSE(state->IsImageWorkedOn(Picture(1)));
    EXPECT_TRUE(state->IsUnlockedImage(kHidden));
    EXPECT_TRUE(state->UnlockedMusics().contains("track"));
    // The steps were 1 on one side and 3 on the other. The merge keeps the greater and does not
    // add them up to 4.
    EXPECT_EQ(achievement()->ProgressCount(), 3);
  };

  On("phone", [&] {
    for (const int number : {0, 1, 3}) WorkOn(Picture(number), 1);
    WorkOn(Picture(2), 0.5f);
    state->UnlockImage(kHidden, "link", false, true);
    achievement()->ProgressUp();
    SwitchOn();
  });
  On("tablet", [&] {
    WorkOn(Picture(2), 1);
    state->UnlockedMusics()["track"] = DateTime::UtcNow();
    for (int step = 0; step < 3; ++step) achievement()->ProgressUp();
    SwitchOn();
    // The tablet knows these two pictures only from the merge just done, and deletes them after
    // the phone finished them.
    for (const int number : {1, 3}) ASSERT_TRUE(state->DeleteProgressImage(Picture(number), DateTime::UtcNow()));
    AwaitSync();
  });
  On("phone", [&] {
    // Finished anew after the other deleted it, and before this one has heard of that.
    state->CompletedImages().erase(Picture(3));
    // Finished later than the tablet's deletion, picture 3 stays. Picture 1 was finished before
    // its deletion and stays deleted.
    WorkOn(Picture(3), 1);
    AwaitSync();
    expectMerged();
  });
  // The tablet has to arrive at the same state as the phone, not merely at one of its own.
  On("tablet", [&] {
    AwaitSync();
    expectMerged();
  });
}

TEST_F(CloudTest, WhateverStepFailsNothingFinishedIsLost) {
  LaunchToMainScene();
  WorkOn(Picture(0), 1);
  SwitchOn();
  Sync();

  int number = 0;
  // A failure answers with an error and silence does not answer at all, so both ways of going
  // wrong are tried at each step.
  for (const SdkAnswer fault : {SdkAnswer::Failure(), SdkAnswer::Silence()}) {
    // The number says how many calls of that kind succeed before the one that goes wrong. With
    // CloudOpen and 1, the first open works and the second does not.
    for (const auto& [call, successesBefore] : {std::pair{SdkCall::CloudList, 0},
                                                {SdkCall::CloudOpen, 0},
                                                {SdkCall::CloudRead, 0},
                                                {SdkCall::CloudOpen, 1},
                                                {SdkCall::CloudCommit, 0}}) {
      const std::string key = Picture(++number);
      SCOPED_TRACE(number);
      // The foreign copy goes into the first record in odd rounds and into the second in even
      // ones, so neither is spared being the one at risk.
      Put(number % 2 ? kUserData1 : kUserData2, DateTime::UtcNow(), CopyFinishing(key));
      for (int success = 0; success < successesBefore; ++success) script->Next(call, {});
      script->Next(call, fault);
      Cloud().ForceSaveUserData();
      RunFor(40, 0.25);
      // Checked before any other sync: a save that could not take in the foreign copy must not
      // have replaced it with data that lacks its picture.
      EXPECT_TRUE(NewestCopy().CompletedImages.contains(key));

      Sync();
      // Each round adds one picture to the first, so after round 3 there are four.
      EXPECT_EQ(state->CompletedImages().size(), number + 1);
      EXPECT_EQ(NewestCopy().CompletedImages.size(), number + 1);
    }
  }
}

TEST_F(CloudTest, ADamagedCopyGivesWayToTheOtherAndAForcedSaveWaitsForTheMerge) {
  // A day ahead, both copies count as newer than anything the game saves now.
  const DateTime ahead = DateTime::UtcNow().AddDays(1);
  Put(kUserData1, ahead, CopyFinishing(Picture(1)));
  Put(kUserData2, ahead, {1, 2, 3});
  LaunchToMainScene();
  WorkOn(Picture(0), 1);
  // The list comes after 5 seconds, and the save is forced after 3. At 4 seconds nothing may have
  // been written, since a save made before the merge would put data without picture 1 into the
  // cloud.
  script->Next(SdkCall::CloudList, SdkAnswer::Late(5));
  Cloud().ToggleSyncEnable(true);
  player.Wait(3);
  Cloud().ForceSaveUserData();
  player.Wait(1);
  EXPECT_EQ(script->Count(SdkCall::CloudCommit), 0);

  AwaitSync();
  EXPECT_THAT(NewestCopy().CompletedImages, UnorderedElementsAre(Key(Picture(0)), Key(Picture(1))));
  EXPECT_THAT(TakeLog(Log::Level::Error),
              ElementsAre(StartsWith(fmt::format("The file {} in the cloud is damaged: ", kUserData2))));
}

TEST_F(CloudTest, ASyncToolsDamagedCopyPlayedLongerNeverTakesTheGoodRecordsPlace) {
  const DateTime now = DateTime::UtcNow();
  Put(kUserData1, now, CopyFinishing(Picture(1)));
  const Path damaged = folders->Cloud / "NewUserData_1.save (conflicted copy).record";
  // A record file is one line of JSON and then the content. This header claims the name of the
  // good record and a day more of play, so the copy would win if its content were not looked at.
  const std::string header =
      Json(Json::Object{{"name", kUserData1}, {"played_ticks", now.AddDays(1).Ticks()}, {"description", ""}}).Text();
  std::string random(300, '\0');
  // The fixed seed gives the same 300 bytes in each run, so the kind of damage reported stays the
  // same.
  std::ranges::generate(random, std::mt19937(42));
  Files::Write(damaged, header + '\n' + random);
  const std::string damagedBytes = Files::ReadText(damaged);

  LaunchToMainScene();
  SwitchOn();
  EXPECT_TRUE(state->IsImageInCompleted(Picture(1)));
  EXPECT_EQ(Files::ReadText(damaged), damagedBytes) << "the damaged copy stays where it is";
  PromptQueue& window = Inject<PromptQueue>();
  player.WaitUntil("the window", [&] { return window.Current() != nullptr; }, 10);
  EXPECT_THAT(window.Current()->Message,
              StartsWith(fmt::format("The file {} is damaged: MS-NRBF: ", damaged.string())));
  // Closes the window, so that one found after the next sync would be new.
  window.Press(0);
  Sync();
  EXPECT_EQ(window.Current(), nullptr) << "it is told once";
  EXPECT_THAT(TakeLog(Log::Level::Error),
              ElementsAre(StartsWith(fmt::format("The file {} is damaged: MS-NRBF: ", damaged.string()))));
  EXPECT_THAT(FromNrbf<UserDataModel>(records.Read(kUserData1)).CompletedImages, ElementsAre(Key(Picture(1))));
  EXPECT_THAT(NewestCopy().CompletedImages, Contains(Key(Picture(1))));
  // The reads above go through the test's own view of the folder and can meet the damaged copy
  // again. Whatever that logs is taken here.
  TakeLog(Log::Level::Error);
}

TEST_F(CloudTest, SwitchedOnWithAFileInTheCloudFoldersPlaceTheWindowTellsItAndTheSwitchGoesOff) {
  // No folder can be made where a file stands, so the cloud cannot be set up at all.
  Files::Write(folders->Cloud, "a file in the folder's place");
  // The name of each installation contains the value, so the second round does not inherit the
  // folders or the settings of the first.
  for (const bool hasSignedInBefore : {false, true}) {
    On(fmt::format("signed in before: {}", hasSignedInBefore), [&] {
      if (hasSignedInBefore) store->SetInt(GooglePlayWrapper::kWasAuthenticatedKey, 1);
      PromptQueue& window = Inject<PromptQueue>();
      Cloud().ToggleSyncEnable(true);
      player.WaitUntil("the window", [&] { return window.Current() != nullptr; }, 10);
      EXPECT_THAT(window.Current()->Message,
                  StartsWith(fmt::format("Cannot keep records in {}: Not a directory", folders->Cloud.string())));
      // A player who has never signed in is offered another try, as for a failed sign-in.
      for (; window.Current(); player.Wait(1.5)) window.Press(window.Current()->Buttons.size() - 1);
      AwaitSync();
      EXPECT_FALSE(state->Settings()->SyncEnableNew) << hasSignedInBefore;
      // The error is logged once in each run, even where the window is shown again for another
      // try.
      EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(StartsWith("Cannot keep records in")));
    });
  }
  EXPECT_EQ(Files::ReadText(folders->Cloud), "a file in the folder's place");
}

// They are read once, so a start that did not keep them would lose them here and in the cloud.
TEST_F(CloudTest, LostSettingsComeBackForGoodAndAreNotOverwrittenBeforeTheyWereRead) {
  SettingsModel stored;
  stored.OneHandControl = true;
  Put(kSettings, DateTime::UtcNow(), ToNrbf(stored));
  InEarlierRun([&] {
    LaunchToMainScene();
    // Reading fails while writing would work. The settings saved below are local defaults, and
    // uploading them would destroy the copy that was not read yet.
    script->Always(SdkCall::CloudRead, SdkAnswer::Failure());
    SwitchOn();
    state->SaveSettings();
    AwaitSync();
  });
  InEarlierRun([&] {
    LaunchToMainScene();
    AwaitSync();
    // Zero means the settings have been read and are not asked for again. The next launch
    // therefore has to find them in its own files.
    EXPECT_EQ(store->GetInt("need_read_settings_from_cloud"), 0);
  });

  LaunchToMainScene();
  EXPECT_TRUE(state->Settings()->OneHandControl);
  EXPECT_TRUE(state->Settings()->SyncEnableNew) << "the copy's own switch is off";
  AwaitSync();
  // One setting is changed and uploaded. The other must go along unchanged, which shows that the
  // merged settings are saved and not a fresh set.
  state->Settings()->Sounds = false;
  state->SaveSettings();
  AwaitSync();
  const SettingsModel uploaded = FromNrbf<SettingsModel>(records.Read(kSettings));
  EXPECT_FALSE(uploaded.Sounds);
  EXPECT_TRUE(uploaded.OneHandControl);
}

TEST_F(CloudTest, ADamagedSettingsRecordIsNamedAndTheLocalSettingsStay) {
  SettingsModel stored;
  stored.OneHandControl = true;
  const Path file = records.FileOf(kSettings);
  Put(kSettings, DateTime::UtcNow(), ToNrbf(stored));
  const std::string whole = Files::ReadText(file);
  // The header with its line break, so what follows in the text is the content alone.
  const std::string header = whole.substr(0, whole.find('\n') + 1);
  const std::string named = fmt::format("The file {} is damaged: ", file.string());
  // No content stands for a folder in the record's place.
  const std::pair<std::optional<std::string>, std::string> kDamages[] = {
      {whole.substr(0, (header.size() + whole.size()) / 2),
       fmt::format("The file {} in the cloud is damaged: MS-NRBF: ", kSettings)},
      {header.substr(0, header.size() / 2), named + "its first line is no record's header"},
      {std::nullopt, named + "it is a folder"},
  };
  // Each damage meets a new installation, which has not read any settings yet and holds only
  // defaults.
  int installation = 0;
  for (const auto& [damaged, line] : kDamages) {
    // Clears a file as well as the folder that stands here in the last of the rounds.
    std::filesystem::remove_all(file);
    if (damaged) {
      Files::Write(file, *damaged);
    } else {
      // The folder is not empty, so a plain removal does not clear it out of the way.
      Files::CreateFolder(file / "in its place");
    }
    On(fmt::format("installation {}", ++installation), [&] {
      SwitchOn();
      AwaitSync();
      EXPECT_FALSE(state->Settings()->OneHandControl) << line;
      // A damaged record counts as read. If it did not, the local settings would wait for it at
      // each start.
      EXPECT_EQ(store->GetInt("need_read_settings_from_cloud"), 0) << line;
      EXPECT_THAT(TakeLog(Log::Level::Error), Contains(StartsWith(line)));
    });
  }

  // Cut after its header, it is an empty record, which the sync takes as one that holds nothing yet.
  std::filesystem::remove_all(file);
  Files::Write(file, header);
  On("one more", [&] {
    SwitchOn();
    AwaitSync();
    EXPECT_FALSE(state->Settings()->OneHandControl);
    EXPECT_EQ(store->GetInt("need_read_settings_from_cloud"), 0);
  });
}

TEST_F(CloudTest, WhatTheCloudBringsIsAnnouncedOnlyWhileTheMainMenuShows) {
  constexpr AchievementType kType = AchievementType::Master_UseHints;
  LaunchToMainScene();
  int announced = 0;
  signals->Subscribe<UpdateSettingsSignal>(&*runtime, [&] { ++announced; });
  signals->Subscribe<AchievementUpdatedSignal>(&*runtime, [&] { ++announced; });
  // As another installation would leave them: other settings, and one step more on an achievement.
  const auto putNewerElsewhere = [&] {
    SettingsModel settings;
    // The opposite of the current value, so that each round brings a change: first to true, then
    // back to false.
    settings.OneHandControl = !state->Settings()->OneHandControl;
    Put(kSettings, DateTime::UtcNow(), ToNrbf(settings));
    UserDataModel data;
    data.Achievements[kType] =
        std::make_shared<AchievementProgress>(*RuntimeGameConfig::AchievementManager->GetProgress(kType));
    data.Achievements[kType]->ProgressUp();
    Put(kUserData1, DateTime::UtcNow(), ToNrbf(data));
    // Settings are read from the cloud once, so the second round would not see its record without
    // this mark.
    UserPrefsManager::SetBoolean(GameEnums::UserPrefsKeys::need_read_settings_from_cloud, true, true);
  };

  Easel easel(*this);
  easel.Open(Picture(0));
  putNewerElsewhere();
  SwitchOn();
  // The values have been taken over although nothing was announced. Only the signals depend on the
  // menu.
  EXPECT_TRUE(state->Settings()->OneHandControl);
  EXPECT_EQ(RuntimeGameConfig::AchievementManager->GetProgress(kType)->ProgressCount(), 1);
  EXPECT_EQ(announced, 0) << "while a picture is open";

  easel.Leave();
  WaitForLibrary(*this);
  putNewerElsewhere();
  Sync();
  EXPECT_FALSE(state->Settings()->OneHandControl);
  EXPECT_EQ(RuntimeGameConfig::AchievementManager->GetProgress(kType)->ProgressCount(), 2);
  // One signal is for the settings and one for the achievement.
  EXPECT_EQ(announced, 2) << "in the main menu";
}

TEST_F(CloudTest, WithoutUserDataThePictureRecordsAreReadEvenAcrossASceneChange) {
  LaunchToMainScene();
  WorkOn(Picture(0), 1);
  WorkOn(Picture(1), 0.25f);
  WorkOn(Picture(2), 0.25f);
  // The time is measured from the picture's own entry, so the outcome depends on the difference
  // alone. A picture without an entry takes the present time.
  const auto putProgress = [&](int number, double millisecondsAhead) {
    const auto entry = FindRecord(state->ProgressImagesGlobal().Images, Picture(number));
    const DateTime time =
        (entry ? DateTime(entry->Timestamp) : DateTime::UtcNow()) + TimeSpan::FromMilliseconds(millisecondsAhead);
    Put(Picture(number) + ".save", time, ToNrbf(ProgressRecord{.Timestamp = time.Ticks(), .Progress = 0.75f}));
  };
  putProgress(0, 5);
  putProgress(1, 1);
  putProgress(2, 2);
  putProgress(3, 0);
  Put(Picture(4) + ".save", DateTime::UtcNow(), {});
  Put(Picture(5) + ".save", DateTime::UtcNow(), {1, 2, 3});

  Cloud().ToggleSyncEnable(true);
  // Loading the same scene again right away puts the change of scene into the middle of the sync.
  Inject<SceneManager>().Load(Inject<SceneManager>().ActiveName());
  AwaitSync();
  std::vector<float> progress;
  for (int number = 0; number < 6; ++number) progress.push_back(state->ImageCompletePercent(Picture(number)));
  // The finished picture is not set back by its newer record. A lead of 1 millisecond is not
  // enough to replace local progress, 2 are. Without local progress the record is taken as it is,
  // and the empty and the damaged one count for nothing.
  EXPECT_THAT(progress, ElementsAre(1, 0.25f, 0.75f, 0.75f, 0, 0));
  EXPECT_EQ(state->WorkHistoryImages().InProgressCount(), 3);
  EXPECT_THAT(TakeLog(Log::Level::Error),
              ElementsAre(StartsWith(fmt::format("The file {}.save in the cloud is damaged: ", Picture(5)))));
  // A finished picture no longer needs its own record, so the sync removes it.
  EXPECT_FALSE(Files::Exists(records.FileOf(Picture(0) + ".save")));
}

TEST_F(CloudTest, APictureFinishedElsewhereShowsItsColoursOnTheTileThatShowedItUnstarted) {
  LaunchToLibrary(*this);
  UIImageItem& tile = FindTile(*this, kBalloonPicture);
  // Waits for the previews first, since a picture taken while one loads would differ for that
  // reason alone.
  const auto look = [&] {
    WaitForPreviews(*this);
    const Rect place = tile.Transform().WorldRect();
    return player.Screenshot("tile").Cropped(place.min, place.Size());
  };
  const Bitmap unstarted = look();

  Put(kUserData1, DateTime::UtcNow(), CopyFinishing(kBalloonPicture));
  SwitchOn();
  ASSERT_TRUE(state->IsImageInCompleted(kBalloonPicture));
  EXPECT_TRUE(player.Sees(Target("Done").In(tile)));
  const Bitmap merged = look();
  // Shown afresh, the tile loads what a finished picture shows.
  tile.Owner().SetActive(false);
  Step();
  tile.Owner().SetActive(true);
  EXPECT_TRUE(look() == merged);
  // Without this, the comparison above would also hold for a tile that had not changed at all.
  EXPECT_FALSE(merged == unstarted);
}

TEST_F(CloudTest, AnUnlockAndADeletionFromElsewhereShowInTheLibraryAtOnce) {
  LaunchToLibrary(*this);
  const ImageMap& newest = state->ImageLibrary().NewImagesDict();
  const auto marked = std::ranges::find_if(newest, [](const auto& entry) { return entry.second->IsNew; });
  ASSERT_NE(marked, newest.end());
  // Copied, because the sync may change the map that the iterator points into.
  const std::string deleted = marked->first;
  const Target badge = Target("New").In(TileOf(deleted));
  FindTile(*this, deleted);
  // The badge has to be seen first, or its absence after the sync would prove nothing.
  ASSERT_TRUE(player.Sees(badge));

  UserDataModel model;
  model.UnlockedImages[kHidden] = {"link", DateTime::UtcNow()};
  model.DeletedImages[deleted] = DateTime::UtcNow();
  Put(kUserData1, DateTime::UtcNow(), ToNrbf(model));
  SwitchOn();
  EXPECT_FALSE(player.Sees(badge));
  OpenCategory(*this, CategoryIds::kBonuses);
  EXPECT_TRUE(player.Sees(Target("Bonus").In(TileOf(kHidden))));
}

TEST_F(CloudTest, LargerScreenshotsGoOnlyOnceTheCloudsIsWritten) {
  LaunchToMainScene();
  const ImageModel& image = *state->Images()->GetImage(Picture(0));
  const auto file = [&](DevicePower power) {
    return *Inject<FileManager>().UserScreenshotPath(image.GetScreenshot(power));
  };
  // An hour back, so that the time of the record can be told from the time of the download.
  const DateTime taken = DateTime::UtcNow().AddHours(-1);
  Files::Write(file(DevicePower::MEDIUM), "medium");
  Put(image.GetScreenshot(DevicePower::LOW), taken, {'l', 'o', 'w'});

  // A folder with something in it stands where the smaller screenshot belongs, so writing it
  // fails. The larger one must then stay, as it is the only one left.
  std::filesystem::create_directories(file(DevicePower::LOW) / "in the way");
  script->Always(SdkCall::CloudCommit, SdkAnswer::Failure());
  SwitchOn();
  EXPECT_TRUE(Files::Exists(file(DevicePower::MEDIUM)));
  // Takes the exceptions that the blocked write has left.
  TakeExceptions();

  std::filesystem::remove_all(file(DevicePower::LOW));
  Sync();
  EXPECT_EQ(Files::ReadText(file(DevicePower::LOW)), "low");
  // The file carries the time of the record and not that of its writing.
  EXPECT_EQ(Files::LastWriteTime(file(DevicePower::LOW)), taken);
  EXPECT_FALSE(Files::Exists(file(DevicePower::MEDIUM)));
}

TEST_F(CloudTest, TheOfferComesAtFiveAndAtTwentyPicturesAndAgainAfterAFailedSignIn) {
  LaunchToMainScene();
  std::optional<DontLoseYourPicsSignal> offer;
  signals->Subscribe<DontLoseYourPicsSignal>(&*runtime, [&](const auto& signal) { offer = signal; });
  int halfDone = 0;
  // Goes on from the pictures already begun, so asking at 5 after 4 adds just one. The last offer
  // is cleared, so the answer is about this call.
  const auto isOfferedAt = [&](int count) {
    while (halfDone < count) WorkOn(Picture(halfDone++), 0.5f);
    offer.reset();
    Cloud().CheckShowSaveMyWorksDialog();
    return offer.has_value();
  };
  EXPECT_FALSE(isOfferedAt(4));
  ASSERT_TRUE(isOfferedAt(5));
  offer->NotNowCallback();
  EXPECT_FALSE(isOfferedAt(19));
  ASSERT_TRUE(isOfferedAt(20));

  // The first try is made offline and ends in a prompt. Once the network is back, each tap on its
  // first button makes one attempt to sign in, which fails twice.
  reachability->Force(NetworkReachability::NotReachable);
  script->Always(SdkCall::SilentSignIn, SdkAnswer::Failure());
  script->Always(SdkCall::ManualSignIn, SdkAnswer::Failure());
  offer->YesCallback();
  player.WaitFor("SystemPrompt");
  reachability->Force(NetworkReachability::ReachableViaLocalAreaNetwork);
  for (const int signIns : {1, 2}) {
    player.Tap("SystemPrompt/Button0");
    AwaitSync();
    EXPECT_EQ(script->Count(SdkCall::ManualSignIn), signIns);
  }
  EXPECT_FALSE(state->Settings()->SyncEnableNew);
  // The step at twenty is spent. This call also clears the old offer, so the one found below comes
  // from the reminder.
  EXPECT_FALSE(isOfferedAt(20));

  script->Always(SdkCall::ManualSignIn, {});
  Cloud().ShowSaveMyWorksAgainDialog();
  ASSERT_TRUE(offer && offer->Again);
  offer->YesCallback();
  AwaitSync();
  EXPECT_TRUE(Files::Exists(records.FileOf(kUserData1)));
}

// Requests for the same record are joined while they wait. The first save of "a" is under way and
// finishes, 2 gives way to 3, and 3 to 6, which arrives in the background and keeps the place
// before "b". A request that is replaced is answered with false, so no caller is left waiting.
TEST_F(CloudTest, TheQueueAnswersEveryRequestAndKeepsTheLatestBytesThroughTheBackground) {
  const auto queue = std::make_shared<GooglePlayWrapper>();
  std::vector<std::string> answers;
  const auto save = [&](const std::string& name, uint8_t content) {
    queue->SaveRecord(name, {DateTime::UtcNow(), {content}},
                      [=, &answers](bool ok) { answers.push_back(fmt::format("{}{} {}", name, content, ok)); });
  };
  // Sent before the queue is set up, so it is refused at once and not kept for later.
  save("a", 0);
  queue->Initialize({.OnSignedIn = [] {}});
  Step(2);
  for (const uint8_t content : {1, 2, 3}) save("a", content);
  // A record needs a name. This request fails without holding up those behind it.
  save("", 4);
  save("b", 5);
  queue->ApplicationInBackground(true);
  save("a", 6);
  queue->ApplicationInBackground(false);
  RunFor(1);

  EXPECT_THAT(answers, ElementsAre("a0 false", "a2 false", "4 false", "a3 false", "a1 true", "a6 true", "b5 true"));
  // Of all the contents given for this record, the last one stays.
  EXPECT_EQ(records.Read("a"), Bytes{6});

  queue->DeleteAllRecords([&] { answers = {"deleted"}; });
  RunFor(1);
  EXPECT_THAT(answers, ElementsAre("deleted"));
  EXPECT_THAT(records.List(), IsEmpty());
}

}  // namespace
}  // namespace Kavento::Faceton
