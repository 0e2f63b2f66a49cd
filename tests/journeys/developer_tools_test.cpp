/*
 * Runs the tools that count polygons and colours, merge the counts into a catalogue and export
 * picture details. Each test starts from a running library whose catalogue is cut down to three
 * entries, one of which cannot load. Input and results pass through JSON files in the data folder,
 * while a loopback server plays the source of the catalogue.
 */
#include "coloring/picture/asset_image.h"
#include "engine/storage/json.h"
#include "engine/storage/json_record.h"
#include "shell/config/game_config.h"
#include "shell/dev_tools/asset_images_exporter.h"
#include "shell/dev_tools/catalogue_tools.h"
#include "shell/lifecycle/coroutine_manager.h"
#include "shell/scenes/scene_loader.h"
#include "state/runtime_game_config.h"
#include "support/game/easel.h"
#include "support/game/menu_steps.h"
#include "support/loopback_server.h"

namespace Kavento::Faceton {
namespace {

class DeveloperTools : public GameTest {
 protected:
  void SetUp() override {
    localSettings->AdFill = false;
    LaunchToLibrary(*this);
    ImageMap& images = state->Images()->Images;
    // The new list is built in full before it replaces the old one, so images.at still reads the
    // loaded catalogue. That is why the launch has to come first.
    images = {{Pictures::kHeart, images.at(Pictures::kHeart)},
              {"404", std::make_shared<ImageModel>(ImageModel{.Key = "404"})},
              {Pictures::kFox, images.at(Pictures::kFox)}};
  }

  void Run(Routine tool) {
    // The handle turns false when the routine ends; the wait keeps frames running until then.
    const RoutineHandle run = Inject<GlobalCoroutineManager>().StartRoutine(std::move(tool));
    player.WaitUntil("the tool to end", [&] { return !run; }, 60);
  }

  void Write(const std::string& name, std::string_view text) { Files::Write(folders->Data / name, text); }
  std::string Read(const std::string& name) { return Files::ReadText(folders->Data / name); }
};

TEST_F(DeveloperTools, CountingOpensEachPictureKeepsWhatIsKnownAndSkipsOneThatCannotLoad) {
  // The fox's count is already known, so its 7 is carried over and only the heart is counted. The
  // result goes into a file with the next number, 2, and the entry "404" gets no count.
  Write("images_polygon_count_1.json", R"({"1767225601000":7})");
  Run(CatalogueTools::GetAllImagesPolygonCount("tally"));
  EXPECT_EQ(Read("images_polygon_count_2.json"), R"({"1767225601000":7,"1767225600000":94})");
  EXPECT_GT(Json::Parse(Read("images_colors_count_2.json"))[Pictures::kHeart].AsInteger(), 1);
  EXPECT_TRUE(Inject<SceneLoader>().IsViewer());
  EXPECT_EQ(AssetImage::Instance->Key(), Pictures::kHeart);
  EXPECT_EQ(RuntimeGameConfig::ViewerSource, "tally");
}

TEST_F(DeveloperTools, EveryHundredKeysSearchedAreReportedFoundOrNot) {
  CatalogueTools::CountTable polygons;
  CatalogueTools::CountTable colors;
  for (int key = 0; key < 250; ++key) {
    polygons[fmt::format("k{:03}", key)] = 9;
    colors[fmt::format("k{:03}", key)] = key == 0 ? 0 : 3;
  }
  Write("images_polygon_count.json", ToJson(polygons).Text());
  Write("images_colors_count.json", ToJson(colors).Text());
  LoopbackServer server;
  config->DefaultServer = server.Url();
  server.Answer("/db_test/images", {.Body = R"({"k001":{"a":0}})"});
  TakeLog(Log::Level::Error);
  Run(CatalogueTools::SetPolygonsAndColors());
  // Of 250 keys the server knows only k001, yet progress is told at 100 and 200. k000 is reported
  // for its colour count of 0.
  EXPECT_THAT(TakeLog(Log::Level::Error),
              testing::IsSupersetOf({"k000 error, pc: 9 cc: 0", "Added: 100", "Added: 200"}));
  EXPECT_EQ(Read("images.json"), R"({"k001":{"a":0,"polygons":9,"colors":3}})");
}

TEST_F(DeveloperTools, CountsGoIntoTheServersCatalogueAndAFailedDownloadOverwritesNothing) {
  Write("images_polygon_count.json", R"({"11":5,"22":6,"33":7,"44":8})");
  Write("images_colors_count.json", R"({"11":2,"22":3,"44":4})");
  Write("images.json", R"({"Images":     {"11":{"colors":1,"colors":[2]},"22":{"colors":1}}})");
  LoopbackServer server;
  config->DefaultServer = server.Url();
  // The server has no answer for the catalogue yet, so images.json stays as written. RemoveColors
  // then drops the list under the repeated "colors" key and keeps the number and the spacing.
  Run(CatalogueTools::SetPolygonsAndColors());
  Run(CatalogueTools::RemoveColors());
  EXPECT_EQ(Read("images2.json"), R"({"Images":     {"11":{"colors":1},"22":{"colors":1}}})");

  server.Answer("/db_test/images", {.Body = R"({"11":{"a":0},"22":{"colors":9},"33":{"a":0}})"});
  Run(CatalogueTools::SetPolygonsAndColors());
  // 11 gains both counts, 22 keeps its own 9 colours, 33 has no colour count and stays as it was,
  // and 44 is not in the catalogue.
  EXPECT_EQ(Read("images.json"),
            R"({"11":{"a":0,"polygons":5,"colors":2},"22":{"colors":9,"polygons":6},"33":{"a":0}})");
}

TEST_F(DeveloperTools, TheExporterWalksToTheEndOfTheCatalogue) {
  AssetImagesExporter::StartAt(Pictures::kHeart);
  const Path last = folders->Data / "Export" / "1767225601000.info.json";
  player.WaitUntil("the last picture's file", [&] { return Files::Exists(last); }, 90);
  EXPECT_FALSE(AssetImagesExporter::IsWalking());

  const Json heart = Json::Parse(Read("Export/1767225600000.info.json"));
  int64_t polygons = 0;
  for (const auto& [color, count] : heart["Properties"].Members()) {
    EXPECT_THAT(color, testing::MatchesRegex("[0-9A-F]{6}FF"));
    // The counts per colour must add up to all 94 elements.
    polygons += count.AsInteger();
  }
  EXPECT_EQ(heart["Elements"], 94);
  EXPECT_EQ(polygons, 94);
}

}  // namespace
}  // namespace Kavento::Faceton
