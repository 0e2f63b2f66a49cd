#include "platform/desktop/sdk/local_saved_games.h"
#include "support/platform_test.h"

namespace Kavento {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

class SavedGamesTest : public PlatformTest {
 public:
  SavedGamesTest() {
    games->Activate();
    games->SignInSilently([](bool) {});
    Step();
  }

  void Drain() {
    ASSERT_TRUE(RunUntil([this] { return !games->IsBusy(); }));
    Step();
  }

  Injected<LocalSavedGames> games;
  RecordFolder records{folders->Cloud};
  std::vector<std::string> heard;
};

TEST_F(SavedGamesTest, RequestsRunInOrderEvenBehindASlowOneAndKeepTimesExact) {
  constexpr int64_t kTicks = 639'173'750'401'234'567;
  script->Next(SdkCall::CloudCommit, SdkAnswer::Late(3));
  games->Open("a.save", [&](const auto& game) { heard.push_back(fmt::format("opened at {}", game->PlayedTicks)); });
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

TEST_F(SavedGamesTest, AFileWhoseHeaderIsDamagedIsNamedAndCountsAsNeverPlayedAndAFolderAsNone) {
  records.Write({"sound.save", 7, ""}, Bytes{7});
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
  for (const std::string& name : {std::string("../x"), {"/tmp/x"}, {"a/b"}, {""}, {"a\0b", 3}}) {
    games->Open(name, [&](const auto& game) { failures += !game; });
  }
  Drain();
  EXPECT_EQ(failures, 5);
  EXPECT_FALSE(std::filesystem::exists(folders->Cloud));

  Files::Write(folders->Cloud, "a file in the folder's place");
  games->FetchAll([&](const auto& all) { failures += !all; });
  Drain();
  EXPECT_EQ(failures, 6);
}

}  // namespace
}  // namespace Kavento
