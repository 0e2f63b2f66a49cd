/*
 * Trims two cache folders in sequence, first the picture files by age and count, then the previews
 * by use. Listing the folders runs on a worker, while the deletions run in the routine itself and
 * pause for a frame after each small batch. The state passed in must outlive the routine, which
 * reads it between frames.
 */
#include "state/files/cache_eviction.h"

#include "engine/core/string_utils.h"
#include "engine/core/workers.h"
#include "engine/storage/folders.h"
#include "shell/config/game_config.h"
#include "shell/debug/debug_manager.h"
#include "shell/scenes/scene_loader.h"
#include "state/files/file_manager.h"
#include "state/runtime_game_config.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::DevicePower;

constexpr size_t kKeptPictures = 50;
constexpr size_t kKeptPicturesInDebug = 5;
constexpr int kPreviewLifeInDays = 14;
constexpr int kDeletionsPerFrame = 11;
constexpr int kPreviewsPerFrame = 10;

using FilesByKey = OrderedMap<std::string, Path>;

/// The files of a picture are named "images.images.<key>.<kind>.file".
FilesByKey ByPictureKey(const std::vector<Path>& files) {
  // Splitting "images.images.abc.small.file" at the dots puts "abc" at index 2. A name with fewer
  // than three pieces is left out, and so is not deleted.
  constexpr size_t kKeyPosition = 2;
  FilesByKey byKey;
  for (const Path& file : files) {
    const std::vector<std::string> pieces = Split(file.filename().native(), '.');
    if (pieces.size() > kKeyPosition) byKey[pieces[kKeyPosition]] = file;
  }
  return byKey;
}

/// A cached file is written once, so its last write is its creation.
std::multimap<DateTime, Path> ByAge(const FilesByKey& files) {
  // A multimap, because files written at the same moment must each keep an entry.
  std::multimap<DateTime, Path> byAge;
  for (const auto& [key, file] : files) byAge.emplace(Files::LastWriteTime(file), file);
  return byAge;
}

// A failure is logged and goes no further, so one stubborn file does not end the whole pass.
void Delete(const Path& file) {
  try {
    Files::Delete(file);
  } catch (const FileError& error) {
    DebugManager::LogException(error);
  }
}

bool IsLongUnused(const Path& file) {
  // The file may have gone since the folder was listed, so it is checked before its time is read.
  // One last opened on 1 March counts as unused once the same hour of 15 March has passed.
  return Files::Exists(file) && Files::LastAccessTime(file).AddDays(kPreviewLifeInDays) < DateTime::UtcNow();
}

bool HasUserScreenshot(RuntimeGameConfig& state, const std::string& key) {
  const auto image = state.Images()->GetImage(key);
  const auto& files = Inject<FileManager>();
  return image && (files.CheckUserScreenshot(image->GetScreenshot(DevicePower::MEDIUM)) ||
                   files.CheckUserScreenshot(image->GetScreenshot(DevicePower::LOW)));
}

Routine CoTrimPictures(Path folder) {
  const size_t kept = DebugModeManager::isDebugBuild() ? kKeptPicturesInDebug : kKeptPictures;
  auto files = co_await RunOnWorker([folder] { return ByAge(ByPictureKey(Files::List(folder))); });
  for (int deleted = 1; files.size() > kept; ++deleted) {
    // Extracting shrinks the map even when the deletion fails, so the loop always ends. With 53
    // files and 50 kept, the three oldest go.
    Delete(files.extract(files.begin()).mapped());
    if (deleted % kDeletionsPerFrame == 0) co_await NextFrame();
  }
}

Routine CoTrimPreviews(RuntimeGameConfig& state, Path folder) {
  const FilesByKey files = co_await RunOnWorker([folder] { return ByPictureKey(Files::List(folder)); });
  int counted = 0;
  for (const auto& [key, file] : files) {
    const bool isSuperseded = HasUserScreenshot(state, key);
    // A completed picture without a screenshot of the player's keeps its preview, however old that
    // is.
    if (!isSuperseded && state.CompletedImages().contains(key)) continue;
    if (isSuperseded || IsLongUnused(file)) Delete(file);
    // Counts the previews examined, not those deleted, since the checks take time as well. The
    // main menu is looked for only after such a pause, and ends the pass.
    if (++counted % kPreviewsPerFrame != 0) continue;
    co_await NextFrame();
    if (SceneLoader::Instance && SceneLoader::Instance->IsMainMenu()) co_return;
  }
}

}  // namespace

Routine CoDeleteUnusedAssets(RuntimeGameConfig& state) {
  const GameConfig& config = Inject<GameConfig>();
  const Path data = Inject<Folders>().Data;
  co_await CoTrimPictures(data / config.GetBundlePath() / config.GetImagesBundlePath());
  co_await CoTrimPreviews(state, data / config.GetScreenshotPath(false));
}

}  // namespace Kavento::Faceton
