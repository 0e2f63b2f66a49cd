/*
 * Counts the polygons and colours of pictures, and merges the counts into the catalogue. Counting
 * drives the colouring scene and waits for the static counters of AssetImage. Merging and removing
 * edit the JSON as plain text and find entries by their braces, so the rest of the text stays as
 * it was. Files are read and written on a worker, and a FileError is logged and shows up as empty
 * text or a false flag.
 */
#include "shell/dev_tools/catalogue_tools.h"

#include "coloring/format/picture_file.h"
#include "coloring/picture/asset_image.h"
#include "engine/core/log.h"
#include "engine/core/reply.h"
#include "engine/core/workers.h"
#include "engine/net/http_client.h"
#include "engine/storage/folders.h"
#include "engine/storage/json_record.h"
#include "shell/config/game_config.h"
#include "shell/debug/debug_manager.h"
#include "shell/scenes/scene_loader.h"
#include "state/files/file_manager.h"
#include "state/runtime_game_config.h"

namespace Kavento::Faceton::CatalogueTools {
namespace {

using DebugManager::LogErrorFormat;

constexpr std::string_view kColors = "colors";
constexpr float kDownloadSeconds = 45;
/// Where the catalogue's own opening brace and name are past.
constexpr size_t kFirstEntryOffset = 15;

Path DataFile(std::string_view name) { return Inject<Folders>().Data / name; }

/// Leaves `text` empty when the file is missing or cannot be read.
Routine CoRead(Path file, std::string& text) {
  try {
    if (Files::Exists(file)) text = co_await RunOnWorker([file] { return Files::ReadText(file); });
  } catch (const FileError& error) {
    DebugManager::LogException(error);
  }
}

// `isWritten` refers to a variable of the caller, which must therefore await this routine to its
// end, as the callers here do.
Routine CoWrite(Path file, std::string text, bool& isWritten) {
  try {
    co_await RunOnWorker([file, text = std::move(text)] { Files::Write(file, text); });
    isWritten = true;
  } catch (const FileError& error) {
    DebugManager::LogException(error);
    isWritten = false;
  }
}

Routine CoReadTable(std::string name, CountTable& table) {
  std::string text;
  co_await CoRead(DataFile(name + ".json"), text);
  if (text.empty()) co_return;
  // Text that does not parse counts as an empty table.
  table = ParseJson<CountTable>(text).value_or(CountTable());
  LogErrorFormat("{} {}", name, table.size());
}

Routine CoWriteCatalogue(Path file, std::string text) {
  bool isWritten = false;
  co_await CoWrite(std::move(file), std::move(text), isWritten);
  Log::Error(isWritten ? "End!" : "Error textImages save !task.IsCompleted");
}

/// Logs it when the catalogue has no whole entry for the key.
void AddCounts(std::string& catalogue, const std::string& key, int polygons, int colors) {
  const size_t start = catalogue.find(key);
  // A search that starts at npos finds nothing, so a missing key also ends in the test below,
  // where `start` tells the two cases apart.
  const size_t end = catalogue.find('}', start);
  if (end == catalogue.npos) {
    return LogErrorFormat("{} not found in DB Images {}", start == catalogue.npos ? "Key" : "}", key);
  }
  const bool hasColors = std::string_view(catalogue).substr(start, end - start).find(kColors) != catalogue.npos;
  // Goes in before the closing brace, and its leading comma needs a member in front. With 12
  // polygons and 3 colours, {"id":"a"} becomes {"id":"a","polygons":12,"colors":3}; an entry that
  // already mentions colours gets the polygons alone.
  catalogue.insert(end, hasColors ? fmt::format(R"(,"polygons":{})", polygons)
                                  : fmt::format(R"(,"polygons":{},"colors":{})", polygons, colors));
}

}  // namespace

Routine GetAllImagesPolygonCount(std::string source) {
  constexpr double kSettleSeconds = 0.01;
  CountTable polygons;
  CountTable colors;
  // The earlier counts are loaded into the same tables that are written later, so the new files
  // hold old and new results together.
  co_await CoReadTable("images_polygon_count_1", polygons);
  co_await CoReadTable("images_colors_count_1", colors);

  int count = 0;
  // A copy, as the loop is suspended many times while scenes change, and its iterators must stay
  // valid.
  const ImageMap images = Inject<RuntimeGameConfig>().Images()->Images;
  for (const auto& [key, image] : images) {
    if (polygons.contains(key)) continue;
    // The colouring scene would give up on a picture that cannot load, and the count would never come.
    Reply<std::shared_ptr<const PictureFile>> loaded;
    Inject<FileManager>().LoadImageAsset(image->Asset(), loaded.Callback());
    if (!co_await loaded) {
      LogErrorFormat("Skipped {}, which cannot be loaded", key);
      continue;
    }
    // Minus one means that no count has come yet. Without this reset, the previous picture's count
    // would end the wait below at once.
    AssetImage::currPolygonCount = -1;
    co_await RealSeconds(kSettleSeconds);
    // Key and source are passed through static fields, so they are set before the scene is loaded.
    RuntimeGameConfig::ImageItemKey = key;
    RuntimeGameConfig::ViewerSource = source;
    SceneLoader& scenes = Inject<SceneLoader>();
    scenes.IsFromViewer = true;
    co_await RealSeconds(kSettleSeconds);
    scenes.LoadScene(GameEnums::Scenes::Viewer);
    co_await WaitUntil([] { return AssetImage::currPolygonCount >= 0; });

    polygons[key] = AssetImage::currPolygonCount;
    colors[key] = AssetImage::currColorCount;
    LogErrorFormat("{} {} pc: {} cc: {}", ++count, key, polygons[key], colors[key]);

    bool isWritten = false;
    // Both tables are written whole after every picture, so an interrupted run keeps what it has
    // counted.
    co_await CoWrite(DataFile("images_polygon_count_2.json"), ToJson(polygons).Text(), isWritten);
    // The flag is used again for the second file, so the check below covers a failure of either.
    if (isWritten) co_await CoWrite(DataFile("images_colors_count_2.json"), ToJson(colors).Text(), isWritten);
    if (!isWritten) co_return Log::Error("Error !task.IsCompleted");
    LogErrorFormat("{}", count);
    co_await NextFrame();
  }
}

Routine SetPolygonsAndColors() {
  CountTable polygons;
  CountTable colors;
  co_await CoReadTable("images_polygon_count", polygons);
  co_await CoReadTable("images_colors_count", colors);

  const auto transfer = Inject<HttpClient>().Send(
      {.Url = Inject<GameConfig>().DefaultServer + "/db_test/images", .Timeout = kDownloadSeconds});
  co_await WaitUntil([transfer] { return transfer->IsDone(); });
  std::string catalogue = transfer->Response().Text();
  if (catalogue.empty()) co_return LogErrorFormat("The test catalogue did not arrive: {}", transfer->Response().Error);

  // On this thread, a frame at a time, as the log shows how far it has come.
  constexpr int kKeysPerFrame = 100;
  int searched = 0;
  for (const auto& [key, polygonCount] : polygons) {
    // A key without a colour count gets 0 and ends in the error branch, so only pairs of positive
    // counts reach the catalogue.
    const int colorCount = colors.contains(key) ? colors.at(key) : 0;
    if (polygonCount <= 0 || colorCount <= 0) {
      LogErrorFormat("{} error, pc: {} cc: {}", key, polygonCount, colorCount);
      continue;
    }
    AddCounts(catalogue, key, polygonCount, colorCount);
    // Skipped keys do not count, but keys that the catalogue lacks do. With 250 searched keys, the
    // routine pauses after 100 and 200.
    if (++searched % kKeysPerFrame == 0) {
      LogErrorFormat("Added: {}", searched);
      co_await NextFrame();
    }
  }
  co_await CoWriteCatalogue(DataFile("images.json"), std::move(catalogue));
}

Routine RemoveColors() {
  std::string catalogue;
  co_await CoRead(DataFile("images.json"), catalogue);
  // Nothing is written when the source is missing, unreadable or empty.
  if (catalogue.empty()) co_return;
  co_await CoWriteCatalogue(DataFile("images2.json"), WithoutSecondColors(std::move(catalogue)));
}

std::string WithoutSecondColors(std::string catalogue) {
  constexpr size_t kCommaAndQuote = 2;
  // For a text shorter than the offset the search finds nothing, and the text comes back
  // unchanged. Erasing happens behind `start`, so the position stays valid for the next search.
  for (size_t start = catalogue.find('{', kFirstEntryOffset); start != catalogue.npos;
       start = catalogue.find('{', start + 1)) {
    const size_t end = catalogue.find('}', start);
    if (end == catalogue.npos) break;
    const std::string_view entry = std::string_view(catalogue).substr(start, end - start);
    const size_t first = entry.find(kColors);
    const size_t second = first == entry.npos ? first : entry.find(kColors, first + 1);
    if (second == entry.npos) continue;
    // Steps back over the comma and the opening quote, and runs to the end of the entry, so
    // whatever follows the second list goes too. In {"colors":3,"polygons":12,"colors":4} this is
    // ,"colors":4 and the closing brace stays.
    const std::string_view removed = entry.substr(second - kCommaAndQuote);
    // Logged before the erase, as `removed` is a view into the text that is about to change.
    LogErrorFormat("{}Removed {}", removed.size(), removed);
    catalogue.erase(end - removed.size(), removed.size());
  }
  return catalogue;
}

}  // namespace Kavento::Faceton::CatalogueTools
