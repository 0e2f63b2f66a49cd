/*
 * Drives the game's save files through restarts, damage, full disks, failed renames, unreadable
 * files and kills, and checks what the next start finds. A test usually changes the state, saves
 * it, and then either reads the file back from disk or restarts the game and looks at the loaded
 * state. A parameterized suite runs one chain of fallbacks over a table of file kinds. Errors
 * gather in a log and a list of exceptions that the Take calls read and empty, so a test drains
 * them before the step it wants to judge.
 */
#include <fstream>

#include "engagement/achievements/achievement_manager.h"
#include "engagement/achievements/achievement_progress.h"
#include "engine/core/string_utils.h"
#include "engine/storage/json_record.h"
#include "engine/storage/nrbf.h"
#include "shell/config/game_config.h"
#include "state/catalogue/work_history_images.h"
#include "state/models/game_events_model.h"
#include "state/models/musics_model.h"
#include "state/models/news_model.h"
#include "state/models/pages_model.h"
#include "state/models/remote_config_model.h"
#include "state/models/servers_model.h"
#include "state/saves/save_files.h"
#include "support/faulty_disk.h"
#include "support/game/state_test.h"
#include "support/mono_peer.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::SymbolItems;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SavesTest : public StateTest {
 public:
  // Turns the callback of LoadProgressImage into a return value by running the game until it
  // answers. The optional tells "no answer yet" from the answer null, which means the picture has
  // no progress; a load that never answers fails the expectation and also gives null.
  std::shared_ptr<ProgressRecord> LoadProgress(const std::string& key) {
    std::optional<std::shared_ptr<ProgressRecord>> answer;
    state->LoadProgressImage(key, [&](auto record) { answer = record; });
    EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
    return answer.value_or(nullptr);
  }

  // Completed follows from the number: only a progress of exactly 1 counts as finished, so 0.75
  // makes a picture still in work.
  static ProgressRecord Progress(std::int64_t timestamp, float progress) {
    ProgressRecord record;
    record.Timestamp = timestamp;
    record.Progress = progress;
    record.Completed = progress == 1;
    return record;
  }
};

TEST_F(SavesTest, MonoReadsThePlayersFilesAndTheGameReadsWhatMonoWrote) {
  RestartAndLoad();
  state->CompletedImages()["9"] = DateTime::Now();
  state->CompletedImages()["3"] = DateTime(2025, 1, 2);
  // This group mixes the shapes a record can hold: maps filled out of key order, a nested value
  // with a UTC time beside local ones, and a string outside ASCII.
  state->UnlockedImages()["7"] = {"top_banner", DateTime::UtcNow()};
  state->ShowedOnseHotImages() = {"5", "ñ"};
  RuntimeGameConfig::AchievementManager->ProgressUp(GameEnums::AchievementType::Beginer_UseHints);
  state->SaveUserData();
  ProgressRecord progress = Progress(123, 0.25f);
  // One mask entry has three floats and the other is empty, so the round trip covers both a filled
  // and an empty array.
  progress.Mask[17] = {1.5f, -2, 0};
  progress.Mask[4] = {};
  state->SaveProgressImage("9", progress);
  // Taken before Mono touches the files, so the comparison after the restart is with what the game
  // had in memory and not with a file already rewritten.
  const Json userData = ToJson(*state->UserData());

  const MonoPeer mono = MonoPeer::Rewriting<UserDataModel, ProgressRecord>();
  for (const Path& file : {DataFile("Data/UserData.save"), DataFile("Saves/9.save")}) {
    // Mono's output replaces the file in place. The load below therefore depends on both
    // directions: Mono has to understand the game's stream, and the game has to understand Mono's.
    Files::Write(file, mono.Run(Files::Read(file)));
  }

  RestartAndLoad();
  EXPECT_EQ(ToJson(*state->UserData()).Text(), userData.Text());
  EXPECT_EQ(state->UserData()->Achievements.size(), 1u);
  EXPECT_EQ(ToJson(*LoadProgress("9")).Text(), ToJson(progress).Text());
}

/// One kind of save file: its record as JSON with a "#" for a digit, and how to find that digit in the loaded game.
struct SaveKind {
  // Path relative to the data folder. The same relative path is used under the older folder, and
  // with ".json" added for the shipped default.
  std::string File;
  std::string Document;
  // A plain function pointer is enough because the record type is fixed inside the lambda that
  // Kind makes, which captures nothing.
  Bytes (*ToStream)(const std::string& document);
  // Gets the whole test and not just the state, since some kinds are read only on demand: a
  // picture's progress needs LoadProgress and a page of images needs Sync.
  std::function<Json(SavesTest&)> Loaded;
};

// Hides the record type behind SaveKind so that different models fit in one vector. The getter's
// result is wrapped in Json for the same reason: numbers of different types come back as one type
// that AsInteger can read.
template <class Record, class Getter>
SaveKind Kind(std::string file, std::string document, Getter get) {
  return {file, document, [](const std::string& text) { return ToNrbf(*ParseJson<Record>(text)); },
          [get](SavesTest& test) { return Json(get(*test.state, test)); }};
}

std::vector<SaveKind> SaveKinds() {
  constexpr auto kStamp = R"({"Timestamp":#})";
// Both parameters are marked maybe_unused because an expression may need just one of them. An
// expression with a comma outside brackets needs its own parentheses, or the preprocessor would
// take it for two arguments; the image page entry below has them.
#define LOADED(expression) \
  []([[maybe_unused]] RuntimeGameConfig& state, [[maybe_unused]] SavesTest& test) { return expression; }
  // Settings has only booleans to carry the digit, so it uses "#==0" to "#==2" and its getter
  // turns the one that is true back into 0, 1 or 2, or 3 when none is. The remote config holds
  // strings, hence the quoted "#" and the stoi. The image page is reached by first adding page "0"
  // to the page list and then syncing.
  return {
      Kind<ServersModel>("Data/Servers.save", R"({"Timestamp":#,"Servers":["a"]})", LOADED(state.Servers()->Timestamp)),
      Kind<UserDataModel>("Data/UserData.save", R"({"DayOneTime":#})", LOADED(state.UserData()->DayOneTime)),
      Kind<VersionsModel>("Data/Versions.save", R"({"Versions":{"News":#}})", LOADED(state.Versions()->Versions.News)),
      Kind<GameEventsModel>("Data/GameEvents.save", kStamp, LOADED(state.GameEvents()->Timestamp)),
      Kind<ProgressImagesModel>("Data/ProgressImages.save",
                                R"({"ProgressImagesGlobal":{"Images":{"1":{"Timestamp":#}}}})",
                                LOADED(state.ProgressImagesGlobal().Images.at("1")->Timestamp)),
      Kind<MagicItemsModel>("Data/MagicItems.save", R"({"magic_items":{"AllIn":#}})",
                            LOADED(state.Boosters()[SymbolItems::AllIn])),
      Kind<PageMap>("Data/Pages.save", R"({"0":{"Items":#}})", LOADED(state.Pages()->Pages.at("0")->Items)),
      Kind<MusicsModel>("Data/Musics.save", kStamp, LOADED(state.Musics()->Timestamp)),
      Kind<NewsModel>("Data/News.save", kStamp, LOADED(state.News()->Timestamp)),
      Kind<RemoteConfigModel>("Data/RemoteConfig.save", R"({"Configs":{"hashtag":"#"}})",
                              LOADED(std::stoi(state.RemoteConfig()->Configs.at(GameEnums::RemoteConfigs::hashtag)))),
      Kind<VersionsModel::ConfigModel>("Data/Configs.save", R"({"PaletteVariant":#})",
                                       LOADED(state.Configs().GetPaletteVariant())),
      Kind<TopBannersModel>("Data/TopBannersNew.save", kStamp, LOADED(state.TopBanners()->Timestamp)),
      Kind<LocalizationModel>("Data/Localization_en.save", R"({"Timestamp":#,"Localization":{"en":{}}})",
                              LOADED(state.Localization()->Timestamp)),
      Kind<SettingsModel>("Data/Settings.save", R"({"Sounds":#==0,"Musics":#==1,"LowFps":#==2})",
                          LOADED(state.Settings()->Sounds   ? 0
                                 : state.Settings()->Musics ? 1
                                 : state.Settings()->LowFps ? 2
                                                            : 3)),
      Kind<ImagePage>("Data/Images/images_0.save", R"([{"Key":"1","ColorsCount":#}])",
                      LOADED((state.Pages()->Pages["0"] = std::make_shared<PageModel>(), test.Sync(),
                              state.Images()->Images.at("1")->ColorsCount))),
      Kind<ProgressRecord>("Saves/1.save", kStamp, LOADED(test.LoadProgress("1")->Timestamp)),
  };
#undef LOADED
}

class SaveKindTest : public SavesTest, public testing::WithParamInterface<SaveKind> {
 public:
  // Puts the mark into the document. For Settings and mark 1 the result is
  // {"Sounds":false,"Musics":true,"LowFps":false}; for a kind with a plain "#" it is just the
  // digit.
  static std::string Document(int mark) {
    std::string document = GetParam().Document;
    // The comparisons go first: replacing the bare "#" earlier would turn "#==1" into text such as
    // "2==1". Mark 3 matches none of the three digits, so it leaves all the switches false.
    for (int digit = 0; digit < 3; ++digit) {
      document = ReplaceAll(document, fmt::format("#=={}", digit), digit == mark ? "true" : "false");
    }
    return ReplaceAll(document, "#", std::to_string(mark));
  }

  // The stream goes through the real record type, so a mark has to be a value that the record can
  // hold.
  static Bytes Stream(int mark) { return GetParam().ToStream(Document(mark)); }

  // Restarts the game and checks which copy it took, told apart by the mark, and whether it
  // reported the primary file as lost.
  void ExpectLoaded(int mark, bool isReportedLost) {
    RestartAndLoad();
    // Has to come before TakeExceptions: pictures and image pages are read inside this call, and
    // their reports arise only then.
    EXPECT_EQ(GetParam().Loaded(*this).AsInteger(), mark);
    const std::vector<std::string> reports = TakeExceptions();
    // Drops the first folder only, so "Data/Images/images_0.save" is reported as
    // "Images/images_0.save".
    const std::string name = GetParam().File.substr(GetParam().File.find('/') + 1);
    EXPECT_EQ(!reports.empty(), isReportedLost);
    // Each also accepts an empty list, which is why the line above checks for presence on its own.
    EXPECT_THAT(reports, testing::Each("Lost primary save file: " + name));
  }
};

// Puts a copy with its own mark in each of the four places, then spoils them from the first to the
// last. The mark that comes back names the place the game read.
TEST_P(SaveKindTest, ADamagedFileGivesWayToItsBackupThenTheOlderFolderThenTheShippedDefault) {
  enum Mark { kPrimary, kBackup, kOlder, kShipped };
  const Path primary = DataFile(GetParam().File);
  const Path older = home / "older" / GetParam().File;
  Files::Write(primary, Stream(kPrimary));
  Files::Write(Files::BackupOf(primary), Stream(kBackup));
  Files::Write(older, Stream(kOlder));
  Ship(GetParam().File + ".json", Document(kShipped));
  store->SetString("last_assets_folder", (home / "older").native());
  // With four whole copies the primary wins and nothing is reported.
  ExpectLoaded(kPrimary, false);

  // Half of the stream is a file whose end is missing. The flipped copy keeps its full length and
  // differs in a single bit, so only reading the content can reveal it.
  Bytes truncated = Stream(kPrimary);
  truncated.resize(truncated.size() / 2);
  Bytes flipped = Stream(kPrimary);
  constexpr size_t kFirstRecord = 17;
  flipped[kFirstRecord] ^= 0x40;
  // Empties the log, so the messages checked in the loop come from the damages.
  TakeLog(Log::Level::Error);
  // No content stands for a folder in the file's place.
  const std::pair<std::optional<Bytes>, std::string> kDamages[] = {
      {truncated, "MS-NRBF: "},           {flipped, "MS-NRBF: "},
      {Bytes(), "it is empty"},           {Bytes{'x'}, "it holds a single byte"},
      {ToNrbf(PageModel()), "MS-NRBF: "}, {std::nullopt, "it is a folder"}};
  // Each damage replaces the one before it while the backup stays whole. An intact stream of
  // another record type counts as damage too. The folder comes last because a file cannot be
  // written over it.
  for (const auto& [damaged, reason] : kDamages) {
    if (damaged) {
      Files::Write(primary, *damaged);
    } else {
      std::filesystem::remove(primary);
      // Creating a folder below the primary's path makes the primary itself a folder, and one that
      // is not empty.
      Files::CreateFolder(primary / "in its place");
    }
    ExpectLoaded(kBackup, true);
    EXPECT_THAT(TakeLog(Log::Level::Error),
                Contains(HasSubstr(fmt::format("The file {} is damaged: {}", primary.native(), reason))))
        << (damaged ? damaged->size() : 0) << " bytes";
  }
  // The folder has content, so remove_all is needed before a file can take its name again.
  std::filesystem::remove_all(primary);
  Files::Write(primary, truncated);

  // With both copies in the current folder spoiled, the older folder's primary is used and no loss
  // is reported. Once that file is moved to its own backup name, the same mark comes back with a
  // report: the report goes with reading a backup.
  Files::Write(Files::BackupOf(primary), truncated);
  ExpectLoaded(kOlder, false);
  Files::Move(older, Files::BackupOf(older));
  ExpectLoaded(kOlder, true);
  // The older primary was already moved away, so the shipped copy can win only if Delete removes
  // the backup along with the file.
  Files::Delete(older);
  ExpectLoaded(kShipped, false);
}

// The stem of the file becomes the name of the test, such as Settings or images_0. The picture's
// file is called 1, which says nothing in a list of tests, so it is renamed.
INSTANTIATE_TEST_SUITE_P(EveryFile, SaveKindTest, testing::ValuesIn(SaveKinds()), [](const auto& info) {
  const Path file = info.param.File;
  return file.stem() == "1" ? "Progress" : file.stem().native();
});

// An empty server list makes a well-formed stream, yet the load turns it down and takes the
// backup, since the game can do nothing with it.
TEST_F(SavesTest, AnInvalidRecordCountsAsDamaged) {
  ServersModel servers;
  Files::Write(DataFile("Data/Servers.save"), ToNrbf(servers));
  servers.Servers = {"http://backup"};
  Files::Write(DataFile("Data/Servers.save.old"), ToNrbf(servers));
  RestartAndLoad();
  EXPECT_THAT(state->Servers()->Servers, ElementsAre("http://backup"));
  EXPECT_THAT(TakeExceptions(), ElementsAre("Lost primary save file: Servers.save"));

  // The same rule holds for a value set at run time: neither an empty list nor null may replace a
  // usable one.
  state->SetServers(std::make_shared<ServersModel>());
  state->SetServers(nullptr);
  EXPECT_THAT(state->Servers()->Servers, ElementsAre("http://backup"));
}

// A write normally makes the present file the backup. After a fallback that file is the damaged
// one, so the first write has to leave the backup alone; otherwise the only good copy would be
// lost.
TEST_F(SavesTest, AfterAFallBackTheNextWriteKeepsTheSoundBackup) {
  using Write = void (*)(RuntimeGameConfig&, int);
  // Each entry is a file, the sound backup placed beside it, and a write that takes a mark.
  // Different marks give different content, which matters because writing the same content again
  // leaves the backup as it is.
  const std::tuple<std::string, Bytes, Write> files[] = {
      {"Data/UserData.save", ToNrbf(UserDataModel()),
       [](RuntimeGameConfig& state, int mark) {
         state.CompletedImages()[std::to_string(mark)] = DateTime::Now();
         state.SaveUserData();
       }},
      {"Saves/1.save", ToNrbf(Progress(1, 0.5f)),
       [](RuntimeGameConfig& state, int mark) { state.SaveProgressImage("1", Progress(mark, 0.5f)); }},
      {"Saves/2.save", ToNrbf(Progress(1, 0.5f)), [](RuntimeGameConfig& state, int mark) {
         state.SaveProgressImageInBackground("2", Progress(mark, 0.5f));
         SaveFiles::Delete(SaveFile("absent"));  // This waits for the write.
       }}};
  for (const auto& [name, sound, write] : files) {
    // Three bytes that are no record stand in the primary's place, so the load has to use the
    // backup.
    Files::Write(DataFile(name), Bytes{1, 2, 3});
    Files::Write(Files::BackupOf(DataFile(name)), sound);
  }
  RestartAndLoad();
  EXPECT_EQ(LoadProgress("1")->Timestamp, 1);
  EXPECT_EQ(LoadProgress("2")->Timestamp, 1);
  TakeExceptions();

  for (const auto& [name, sound, write] : files) {
    // The first write replaces the damaged file and keeps the sound backup. The second shows that
    // the usual rotation is back: the version written with mark 2 becomes the backup of mark 3.
    write(*state, 2);
    EXPECT_EQ(Files::Read(Files::BackupOf(DataFile(name))), sound) << name;
    const Bytes written = Files::Read(DataFile(name));
    write(*state, 3);
    EXPECT_EQ(Files::Read(Files::BackupOf(DataFile(name))), written) << name << " keeps its last version after that";
  }
}

// Each fault comes with the texts expected in its exceptions, in order. The ".new" names show that
// content goes to a new file first, so a full disk strikes before the old file is touched; a
// failed rename strikes at the last step.
TEST_F(SavesTest, AFullDiskOrAFailedRenameLeavesThePreviousState) {
  // A save whose files began to take their content lands before any other begins, so the second fails as it did.
  const std::pair<void (FaultyDisk::*)(), std::vector<std::string>> faults[] = {
      {&FaultyDisk::FillUp, {"UserData.save.new", "1.save.new"}}, {&FaultyDisk::FailRenames, {"UserData.save:"}}};
  for (const auto& [fail, failed] : faults) {
    state->UserData()->TutorialComplete = 1;
    state->SaveUserData();
    state->SaveProgressImage("1", Progress(1, 0.5f));
    {
      // Lives only in this block. The disk has to work again before the restart below, whose quit
      // writes the refused state.
      FaultyDisk disk(".save");
      (disk.*fail)();
      state->UserData()->TutorialComplete = 2;
      state->SaveUserData();
      state->SaveProgressImage("1", Progress(2, 0.75f));
      const std::vector<std::string> exceptions = TakeExceptions();
      // An assertion and not an expectation, because the loop below indexes the exceptions by the
      // expected count.
      ASSERT_EQ(exceptions.size(), failed.size());
      for (size_t i = 0; i < failed.size(); ++i) EXPECT_THAT(exceptions[i], HasSubstr(failed[i]));
    }
    // Read straight from the files before any restart: the disk still holds the values 1 and 0.5,
    // although memory already has 2 and 0.75.
    EXPECT_EQ(FromNrbf<UserDataModel>(Files::Read(DataFile("Data/UserData.save"))).TutorialComplete, 1);
    EXPECT_EQ(FromNrbf<ProgressRecord>(Files::Read(DataFile("Saves/1.save"))).Progress, 0.5f);
    RestartAndLoad();
    EXPECT_EQ(state->UserData()->TutorialComplete, 2) << "the quit writes what the full disk refused";
    EXPECT_EQ(LoadProgress("1")->Progress, 0.75f);
    EXPECT_EQ(state->ImageCompletePercent("1"), 0.75f);
  }
}

// A save that fails stays queued and goes out with the next save, whatever that one is for. Here
// the user data fails first and the picture second, and a save of the settings writes them both.
TEST_F(SavesTest, AFailedSaveIsWrittenByTheNextSaveOfAnyKindNewestFirst) {
  RestartAndLoad();
  TakeLog(Log::Level::Error);
  {
    FaultyDisk disk(".save");
    disk.FillUp();
    state->UserData()->TutorialComplete = 2;
    state->SaveUnsaved(false);
    EXPECT_FALSE(state->SaveProgressImage("1", Progress(2, 0.75f)));
    ASSERT_EQ(std::ssize(TakeExceptions()), 2);
    EXPECT_EQ(LoadProgress("1")->Progress, 0.75f) << "the picture opens as it was left";

    disk.Repair();
    std::vector<std::string> written;
    // Records names in the order the disk first sees them. Cutting at ".save" folds the new file,
    // the backup and the file itself into one entry, so "1.save.new" and "1.save" both count as
    // "1".
    disk.Watch([&](const Path& file) {
      const std::string name = file.filename().native();
      const size_t ending = name.find(".save");
      if (ending == std::string::npos) return;
      if (std::ranges::count(written, name.substr(0, ending)) == 0) written.push_back(name.substr(0, ending));
    });
    state->SaveSettings();
    // The requested save goes first, then the waiting ones from the newest back: the picture with
    // its index, which failed last, and then the user data.
    EXPECT_THAT(written, ElementsAre("Settings", "1", "ProgressImages", "UserData"));
  }
  EXPECT_EQ(FromNrbf<UserDataModel>(Files::Read(DataFile("Data/UserData.save"))).TutorialComplete, 2);
  EXPECT_EQ(FromNrbf<ProgressRecord>(Files::Read(DataFile("Saves/1.save"))).Progress, 0.75f);

  const Bytes saved = Files::Read(DataFile("Saves/1.save"));
  state->SaveSettings();
  EXPECT_EQ(Files::Read(DataFile("Saves/1.save")), saved) << "a write that succeeded is not done again";
  state->DeleteProgressImage("1");
  {
    FaultyDisk disk(".save");
    disk.FillUp();
    state->SaveProgressImage("2", Progress(3, 0.5f));
    // The deletion has to drop the queued write as well, or the next save would bring the
    // picture's file back.
    state->DeleteProgressImage("2");
    TakeExceptions();
  }
  state->SaveSettings();
  EXPECT_FALSE(Files::Exists(DataFile("Saves/2.save"))) << "a deleted picture's failed write is not tried again";
}

// Achievement credit lives in the user data while fills and boosters have their own files. Saving
// either one has to write the credit too, or a kill afterwards would lose it.
TEST_F(SavesTest, WhatTheFillsAndTheBoostersEarnedIsWrittenWithThem) {
  using Save = void (*)(RuntimeGameConfig&);
  const std::pair<const char*, Save> saves[] = {
      {"the picture", [](RuntimeGameConfig& state) { state.SaveProgressImage("1", Progress(1, 0.5f)); }},
      {"the picture on a worker",
       [](RuntimeGameConfig& state) {
         state.SaveProgressImageInBackground("1", Progress(1, 0.5f));
         SaveFiles::Delete(SaveFile("absent"));  // This waits for the write.
       }},
      {"the boosters", [](RuntimeGameConfig& state) { state.SaveMagicItems(); }}};
  RestartAndLoad();
  for (const auto& [name, save] : saves) {
    SCOPED_TRACE(name);
    // Raises the credit again in each round, so a file left over from the round before shows a
    // lower count and fails the comparison.
    RuntimeGameConfig::AchievementManager->ProgressUp(GameEnums::AchievementType::Beginer_ColorFragments);
    const int credit =
        RuntimeGameConfig::AchievementManager->GetProgress(GameEnums::AchievementType::Beginer_ColorFragments)
            ->ProgressCount();
    save(*state);
    const auto saved = FromNrbf<UserDataModel>(Files::Read(DataFile("Data/UserData.save")));
    ASSERT_TRUE(saved.Achievements.contains(GameEnums::AchievementType::Beginer_ColorFragments));
    EXPECT_EQ(saved.Achievements.at(GameEnums::AchievementType::Beginer_ColorFragments)->ProgressCount(), credit);
  }
}

// Repeats one booster use and lets the disk die one step later each time. Three files have to
// change together: the picture, the user data and the boosters.
TEST_F(SavesTest, KilledAtAnyStepOfABoostersUseTheNextStartHasItsFillsCostAndCreditOrNoneOfThem) {
  using enum GameEnums::AchievementType;
  // Sets the three values to one consistent state and saves them in one call. The mask gets the
  // keys 0 to fills - 1, so its size is the number of fills that found() prints.
  const auto play = [this](int fills, std::uint32_t wands) {
    ProgressRecord record = Progress(fills, 0.5f);
    for (int index = 0; index < fills; ++index) record.Mask[index] = {};
    state->UserData()->Achievements[Beginer_ColorFragments] =
        std::make_shared<AchievementProgress>(Beginer_ColorFragments, fills);
    state->Boosters()[SymbolItems::MagicWand] = wands;
    return state->SaveProgressImageAndBoosters("1", record);
  };
  const auto found = [this] {
    return fmt::format("{} fills, {} credit, {} wands", LoadProgress("1")->Mask.size(),
                       state->UserData()->Achievements.at(Beginer_ColorFragments)->ProgressCount(),
                       state->Boosters().at(SymbolItems::MagicWand));
  };
  std::set<std::string> outcomes;
  int steps = 0;
  // The first round fails at step 0. The loop ends with the first round in which the disk never
  // failed, so its length follows the number of steps the save and the quit take.
  for (bool isCut = true; isCut;) {
    Files::DeleteContents(folders->Data);
    RestartAndLoad();
    // The starting point, saved on a working disk: 1 fill, 1 credit, 3 wands. The use under test
    // goes to 3 fills, 3 credit, 2 wands.
    ASSERT_TRUE(play(1, 3));
    {
      FaultyDisk disk;
      disk.KillAfter(steps++);
      play(3, 2);
      // Ends the game while the disk is still failing, so what the quit tries to write is cut off
      // as well.
      runtime.reset();
      isCut = disk.HasFailed();
    }
    RestartAndLoad();
    const std::string outcome = found();
    // A mixture such as "1 fills, 1 credit, 2 wands" would mean that the player paid for nothing.
    // The printed step is one higher than the one given to KillAfter, because steps has already
    // been raised.
    EXPECT_THAT(outcome, testing::AnyOf("1 fills, 1 credit, 3 wands", "3 fills, 3 credit, 2 wands")) << steps;
    outcomes.insert(outcome);
    TakeExceptions();
  }
  // Both results have to turn up, which shows that the cuts fell on either side of the point where
  // the save takes effect. The set sorts them, so "1 fills" comes first.
  EXPECT_THAT(outcomes, ElementsAre("1 fills, 1 credit, 3 wands", "3 fills, 3 credit, 2 wands"));
}

// A deletion is a change of state first and a change of files later. While the disk refuses it,
// the picture is gone for the game although its file and its index entry are still there.
TEST_F(SavesTest, ADeletionThatFailsStaysPendingUntilALaterSaveAndNothingReadsTheFileMeanwhile) {
  RestartAndLoad();
  SetCatalogue(*ParseJson<std::vector<ImageModel>>(R"([{"Key":"1"}])"));
  ASSERT_TRUE(state->SaveProgressImage("1", Progress(1, 0.5f)));
  const Path file = DataFile("Saves/1.save");
  // Reads the index from its file, since the one in memory already lacks the picture.
  const auto indexOnDisk = [this] {
    return FromNrbf<ProgressImagesModel>(Files::Read(DataFile("Data/ProgressImages.save")))
        .ProgressImagesGlobal.Images.contains("1");
  };
  {
    FaultyDisk disk;
    disk.KillAfter(0);
    // Returns true although the disk takes nothing: the deletion counts as accepted and waits for
    // its files.
    ASSERT_TRUE(state->DeleteProgressImage("1", DateTime::UtcNow()));
    EXPECT_EQ(TakeExceptions().size(), 1u);
    EXPECT_EQ(LoadProgress("1"), nullptr);
    // This check looks at the files, so it could take the leftover one for progress the index has
    // missed. The picture has to stay deleted after it has run.
    state->CheckProgressImagesSaves();
    RunFor(1, 0.1);
    EXPECT_FALSE(state->IsImageWorkedOn("1"));
    state->SaveUnsaved(true);
    EXPECT_TRUE(Files::Exists(file));
    EXPECT_TRUE(indexOnDisk()) << "the deletion, the index and the user data land together";
  }
  // Restart without a load, so the files are seen as the quit left them.
  Restart();
  EXPECT_FALSE(Files::Exists(file)) << "the quit lands the deletion";
  EXPECT_FALSE(indexOnDisk());
  EXPECT_TRUE(FromNrbf<UserDataModel>(Files::Read(DataFile("Data/UserData.save"))).DeletedImages.contains("1"));
  RestartAndLoad();
  EXPECT_FALSE(state->IsImageWorkedOn("1"));
}

// Traces the timestamps: after two saves the file holds 2 and the backup 1. The save of 3 fails
// and is retried by SaveSettings, which leaves 3 in the file and 2 in the backup. Saving 3 once
// more has to change nothing; a rotation there would put 3 in both and lose the older version.
TEST_F(SavesTest, AWriteOfWhatTheFileHoldsKeepsItsBackup) {
  RestartAndLoad();
  const Path backup = Files::BackupOf(DataFile("Saves/1.save"));
  state->SaveProgressImage("1", Progress(1, 0.25f));
  state->SaveProgressImage("1", Progress(2, 0.5f));
  {
    FaultyDisk disk(".save");
    disk.FillUp();
    EXPECT_FALSE(state->SaveProgressImage("1", Progress(3, 0.75f)));
    TakeExceptions();
  }
  state->SaveSettings();
  EXPECT_EQ(FromNrbf<ProgressRecord>(Files::Read(backup)).Timestamp, 2);
  EXPECT_TRUE(state->SaveProgressImage("1", Progress(3, 0.75f))) << "as leaving the picture does after the retry";
  EXPECT_EQ(FromNrbf<ProgressRecord>(Files::Read(backup)).Timestamp, 2);
  EXPECT_EQ(FromNrbf<ProgressRecord>(Files::Read(DataFile("Saves/1.save"))).Timestamp, 3);
}

// Repeated saves on a broken disk would flood the log, so a failure is told again only when its
// reason changes or after the file has been written in between.
TEST_F(SavesTest, AFileThatFailsForTheReasonItFailedLastIsLoggedOnce) {
  RestartAndLoad();
  FaultyDisk disk(".save");
  const auto saveUserData = [this] {
    // The counter makes the content new each time, so each save really has something to write.
    ++state->UserData()->TutorialComplete;
    state->SaveUserData();
  };
  disk.FillUp();
  for (int save = 0; save < 3; ++save) saveUserData();
  EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("UserData.save.new: No space left on device")));
  // The picture's first failure is told once, although it fails twice more; the user data, still
  // waiting with the reason already told, stays silent.
  for (int save = 0; save < 2; ++save) state->SaveProgressImage("1", Progress(1, 0.5f));
  state->SaveUnsaved(true);
  EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("1.save.new: No space left on device")));

  disk.FailRenames();
  saveUserData();
  saveUserData();
  EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("Cannot replace"))) << "a new reason";
  disk.Repair();
  // Writes what was waiting, which also clears the remembered reasons. The same full disk as at
  // the start is therefore reported again below.
  state->SaveSettings();
  EXPECT_THAT(TakeExceptions(), IsEmpty());
  disk.FillUp();
  saveUserData();
  EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("UserData.save.new"))) << "after a success";
}

/// What a file holds, read past the disk that refuses to open it.
std::string ContentOf(const Path& path) {
  std::ifstream stream(path, std::ios::binary);
  // A file that does not exist gives an empty string, so a missing backup compares as empty.
  return {std::istreambuf_iterator<char>(stream), {}};
}

/// Another user's files, mode 600: they are whole, so the game tells the player, goes on with what it can read, and
/// saves nothing over them, nor over their backups.
TEST_F(SavesTest, AFileThatCannotBeReadIsToldAndKeptAsItIsWhileItsSavesWait) {
  const Path userData = DataFile("Data/UserData.save");
  const Path picture = DataFile("Saves/1.save");
  const Path settings = folders->Config / KeyValueStore::kFileName;
  // The second round also locks the backup of the user data, which leaves nothing to load it from.
  for (const bool isBackupReadable : {true, false}) {
    RestartAndLoad();
    // Two saves, so that the primaries hold 3 and their backups 1. The value that loads later
    // tells which of the two was read. Saving the picture writes the user data with it.
    for (const int mark : {1, 3}) {
      state->UserData()->TutorialComplete = mark;
      state->SaveProgressImage("1", Progress(mark, 0.5f));
      store->SetInt("mark", mark);
      store->SaveNow();
    }
    std::vector<Path> unreadable{userData, picture, settings};
    if (!isBackupReadable) unreadable.push_back(Files::BackupOf(userData));
    std::vector<std::string> kept;
    // Taken before the files are locked; the same list in the same order is read again afterwards
    // and compared.
    for (const Path& file : {userData, Files::BackupOf(userData), picture, Files::BackupOf(picture), settings}) {
      kept.push_back(ContentOf(file));
    }
    {
      FaultyDisk disk;
      disk.MakeUnreadable(unreadable);
      RestartAndLoad();
      // 1 comes from the backup and 0 is a fresh record, used when the backup cannot be read
      // either.
      EXPECT_EQ(state->UserData()->TutorialComplete, isBackupReadable ? 1 : 0);
      EXPECT_EQ(LoadProgress("1")->Timestamp, 1);
      EXPECT_EQ(store->GetInt("mark"), 1);
      std::vector<std::string> told;
      // Collects the messages one by one: dismissing a prompt lets the next one come, and the loop
      // ends when none appears in the time given to RunUntil.
      while (RunUntil([&] { return prompts->Current(); }, 1)) {
        told.push_back(prompts->Current()->Message);
        prompts->Dismiss();
      }
      for (const Path& file : unreadable) {
        EXPECT_THAT(told, Contains(AllOf(HasSubstr(file.string()), HasSubstr("Permission denied"))));
      }

      // The mark 4 must not reach the disk. It would replace a whole file holding 3 with progress
      // that grew from an older copy.
      state->UserData()->TutorialComplete = 4;
      state->SaveProgressImage("1", Progress(4, 0.75f));
      state->SaveUserDataAndSettings();
      EXPECT_THAT(TakeExceptions(), Contains(HasSubstr("it could not be read")));
      RunFor(1);
      EXPECT_EQ(prompts->Current(), nullptr) << "the player has been told why the saves wait";
      // A store that cannot be saved does not hold back the rest of a batch.
      store->SetInt("boosters", 1);
      state->Boosters()[SymbolItems::Hint] = 7;
      state->SaveMagicItemsAndSettings();
      EXPECT_EQ(FromNrbf<MagicItemsModel>(Files::Read(DataFile("Data/MagicItems.save"))).MagicItems[SymbolItems::Hint],
                7);
      // Restarts while the files are still locked, so the writes of the quit are put to the same
      // test.
      RestartAndLoad();
      TakeExceptions();
      TakeLog(Log::Level::Error);
    }
    std::vector<std::string> after;
    for (const Path& file : {userData, Files::BackupOf(userData), picture, Files::BackupOf(picture), settings}) {
      after.push_back(ContentOf(file));
    }
    EXPECT_EQ(after, kept) << "every file, and its backup, as it was";

    // Once they can be read again, the game starts from them.
    RestartAndLoad();
    // The values are 3 again, from the untouched primaries, and not the 4 set while they were
    // locked.
    EXPECT_EQ(state->UserData()->TutorialComplete, 3);
    EXPECT_EQ(LoadProgress("1")->Timestamp, 3);
    EXPECT_EQ(store->GetInt("mark"), 3);
    TakeExceptions();
  }
}

// Follows a player from a first start, where missing user data is normal and logs nothing, to a
// later one, where it is an error.
TEST_F(SavesTest, OnlyAReturningPlayersMissingDataIsReported) {
  EXPECT_TRUE(RuntimeGameConfig::IsNewUser);
  EXPECT_EQ(store->GetInt("is_show_achievement_promo"), 1);
  state->Initialize(true, {});
  ASSERT_TRUE(RunUntil([] { return RuntimeGameConfig::IsInitialized; }));
  EXPECT_THAT(TakeLog(Log::Level::Error), IsEmpty());
  EXPECT_EQ(store->GetInt("need_read_settings_from_cloud"), 1);
  // A first start hands out three of each booster.
  EXPECT_THAT(state->Boosters(), ElementsAre(std::pair(SymbolItems::MagicWand, 3u), std::pair(SymbolItems::Hint, 3u)));

  // Settings that tell of a run whose user data never landed, as a kill could leave them before.
  store->SetInt("first_start", 1);
  // Settings alone do not make a returning player: with no user data on disk the start still
  // counts as the first.
  RestartAndLoad();
  EXPECT_TRUE(RuntimeGameConfig::IsNewUser);
  EXPECT_THAT(TakeLog(Log::Level::Error), IsEmpty());

  state->SaveUserData();
  // From here on user data has been saved once, so finding it unusable is a loss and has to be
  // logged, and the player is no longer new.
  Files::Write(DataFile("Data/UserData.save"), "damaged");
  RestartAndLoad();
  EXPECT_FALSE(RuntimeGameConfig::IsNewUser);
  EXPECT_THAT(TakeLog(Log::Level::Error), Contains("_userData == null"));
}

// last_assets_folder is where the load looks when the current folder has nothing. Changing it
// before the user data is in the new folder would, after a kill, cut the game off from the only
// copy.
TEST_F(SavesTest, TheSettingsNameANewDataFolderOnlyOnceTheUserDataHasLandedInIt) {
  const std::string older = (home / "older").native();
  store->SetString("last_assets_folder", older);
  store->SaveNow();
  RestartAndLoad();
  // Opens a second store on the config folder, so it sees what is on disk and not the values held
  // by the running game.
  const auto noted = [] { return KeyValueStore(Inject<Folders>().Config).GetString("last_assets_folder"); };
  {
    FaultyDisk disk(".save");
    disk.FillUp();
    state->SaveUserData();
    // Writes the settings explicitly while the user data is still refused; the old folder has to
    // survive even that.
    store->SaveNow();
    EXPECT_EQ(noted(), older);
  }
  EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("No space left")));
  state->CompletedImages()["1"] = DateTime::Now();
  state->SaveUserData();
  EXPECT_EQ(noted(), folders->Data.native());
  EXPECT_TRUE(Files::Exists(DataFile("Data/UserData.save")));
}

// Initialize only starts the load, so values can change before it ends. News version 2, set in
// that gap, has to win over version 1 from the file.
TEST_F(SavesTest, ALoadNeverReplacesWhatWasSetMeanwhile) {
  const auto newsOfVersion = [](int version) {
    const auto news = std::make_shared<NewsModel>();
    news->SetTimestamp(version);
    return news;
  };
  int callbacks = 0;
  state->Initialize(true, [&] { ++callbacks; });
  // A second call during the load must not be dropped: both callbacks are awaited.
  state->Initialize(true, [&] { ++callbacks; });
  state->SetNews(newsOfVersion(2));
  Files::Write(DataFile("Data/News.save"), ToNrbf(*newsOfVersion(1)));
  ASSERT_TRUE(RunUntil([&] { return callbacks == 2; }));
  EXPECT_EQ(state->News()->Timestamp, 2);
}

// The save is asked for while the load is still running. Writing at once would replace the file
// before it was read, so the write waits.
TEST_F(SavesTest, RemoteValuesFetchedDuringTheLoadAreWrittenOnceItHasReadTheFileTheyReplace) {
  const Path file = DataFile("Data/RemoteConfig.save");
  Files::Write(file, "damaged");
  state->Initialize(true, {});
  state->RemoteConfig()->Configs[GameEnums::RemoteConfigs::hashtag] = "fetched";
  state->SaveRemoteConfigs();
  ASSERT_TRUE(RunUntil([] { return RuntimeGameConfig::IsInitialized; }));
  // The logged damage proves the order: the load still met the old content, which an early write
  // would have covered.
  EXPECT_THAT(TakeLog(Log::Level::Error),
              Contains(fmt::format("The file {} is damaged: MS-NRBF: the stream has no header", file.native())));
  EXPECT_EQ(state->RemoteConfig()->Configs.at(GameEnums::RemoteConfigs::hashtag), "fetched");

  // The fetched value is found after a restart, so the waiting write did land.
  RestartAndLoad();
  EXPECT_EQ(state->RemoteConfig()->Configs.at(GameEnums::RemoteConfigs::hashtag), "fetched");
}

TEST_F(SavesTest, ALanguageWithNoTextsShowsTheDefaultOnesUntilItIsDownloaded) {
  Ship("Data/Localization_en.save.json", R"({"Timestamp":5,"Localization":{"en":{"ok":"OK"}}})");
  // Restarts without loading, because the language has to be set before Initialize picks the
  // texts.
  Restart();
  config->SetApplicationSystemLanguage("es");
  state->Initialize(true, {});
  ASSERT_TRUE(RunUntil([] { return RuntimeGameConfig::IsInitialized; }));
  EXPECT_EQ(state->Localization()->GetLocalization("en")->at("ok"), "OK");
  // The same question gets true and then false: the call itself notes the timestamp. The first
  // true matters because the texts in use are the English ones with timestamp 5, which must not
  // pass for an up-to-date Spanish table.
  EXPECT_TRUE(state->Localization()->NeedUpdate(5));
  EXPECT_FALSE(state->Localization()->NeedUpdate(5));
}

TEST_F(SavesTest, TheIndexFollowsEverySaveAndIsRebuiltFromTheFilesWhenItLags) {
  state->SaveProgressImage("1", Progress(10, 0.25f));
  // A key with the extension means the same picture, so this save replaces the 0.25 with 0.5.
  state->SaveProgressImage("1.save", Progress(11, 0.5f));
  RestartAndLoad();
  EXPECT_EQ(state->ImageCompletePercent("1"), 0.5f);

  // These files appear behind the game's back, so the index knows nothing of them and the load has
  // to find them.
  Files::Write(DataFile("Saves/2.save"), ToNrbf(Progress(20, 0.1f)));
  Files::Write(DataFile("Saves/3.save"), ToNrbf(Progress(30, 1)));
  Files::Write(DataFile("Saves/4.save"), "damaged");
  RestartAndLoad();
  // The newest comes first: timestamp 20 for "2", then 11 for "1". Picture "3" has progress 1 and
  // is listed as completed instead.
  EXPECT_THAT(state->WorkHistoryImages().Keys(), ElementsAre("2", "1"));
  EXPECT_TRUE(state->IsImageInCompleted("3"));
  EXPECT_FALSE(state->IsImageWorkedOn("4"));

  Files::Delete(DataFile("Saves/4.save"));
  state->SaveProgressImages();
  // The index still has timestamp 11 for this picture while the file says 40, so the file has to
  // win.
  Files::Write(DataFile("Saves/1.save"), ToNrbf(Progress(40, 1)));
  RestartAndLoad();
  EXPECT_TRUE(state->IsImageInCompleted("1")) << "after a kill between a picture's file and the index";
}

// The index still knows that both pictures are finished although the user data never recorded
// when. The load makes up times for them, one hour apart.
TEST_F(SavesTest, CompletionsLostWithTheUserDataComeBackFromTheIndex) {
  clock.SetUtcOffset(TimeSpan::FromHours(10));
  state->SaveProgressImage("1", Progress(10, 1));
  state->SaveProgressImage("2", Progress(20, 1));
  RestartAndLoad();
  EXPECT_EQ(state->CompletedImages().at("1").AddHours(-1), state->CompletedImages().at("2"));
  // The local clock is ten hours ahead of UTC here, so a time made from local time would lie in
  // the future when compared with the UTC time of a deletion.
  EXPECT_LT(state->CompletedImages().at("1").Ticks(), DateTime::UtcNow().Ticks()) << "it would undo a deletion";
}

// From the Saves folder this key would lead to Data/UserData.save. Saving, deleting and loading
// all have to refuse it, and the index must not gain an entry.
TEST_F(SavesTest, AKeyThatIsAPathIsNeitherWrittenNorRead) {
  state->SaveUserData();
  const Bytes userData = Files::Read(DataFile("Data/UserData.save"));
  state->SaveProgressImage("../Data/UserData", Progress(1, 1));
  state->DeleteProgressImage("../Data/UserData");
  EXPECT_EQ(LoadProgress("../Data/UserData"), nullptr);
  EXPECT_EQ(Files::Read(DataFile("Data/UserData.save")), userData);
  EXPECT_THAT(state->ProgressImagesGlobal().Images, IsEmpty());
  EXPECT_THAT(TakeLog(Log::Level::Error), testing::Contains(HasSubstr("Refused the file name")));
}

}  // namespace
}  // namespace Kavento::Faceton
