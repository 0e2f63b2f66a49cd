/*
 * Brings stored progress screenshots up to date with saved progress. A pass lists the pictures
 * whose screenshot lags, then takes them in turn: it loads the progress record, then the picture
 * file, then redraws, awaiting each step so that one picture is in work at a time. After a pass it
 * waits until the FileManager's damage count moves, and scans again.
 */
#include "library_ui/tiles/preview_redraws.h"

#include "coloring/format/picture_file.h"
#include "coloring/progress/progress_screenshot.h"
#include "engagement/events/game_events_manager.h"
#include "engine/core/reply.h"
#include "state/files/file_manager.h"
#include "state/runtime_game_config.h"

namespace Kavento::Faceton {
namespace {

/// Those whose picture is on the device, so that a redraw asks no server for it.
std::vector<std::shared_ptr<const ImageModel>> PicturesBehindProgress() {
  RuntimeGameConfig& state = Inject<RuntimeGameConfig>();
  const FileManager& files = Inject<FileManager>();
  const GameEventsManager& events = *GameEventsManager::Instance;
  std::vector<std::shared_ptr<const ImageModel>> behind;
  for (const auto& [key, entry] : state.ProgressImagesGlobal().Images) {
    if (state.IsImageInCompleted(key)) continue;
    std::shared_ptr<const ImageModel> model =
        events.IsGameEventPicture(key) ? events.GetImageModel(key) : state.Images()->GetImage(key);
    // The null test comes first, as the asset name is read from the model.
    if (!model || model->Asset().empty() || !files.CheckAssetFileIsExistOnLocalStorage(model->Asset())) continue;
    if (IsProgressScreenshotBehind(*model)) behind.push_back(std::move(model));
  }
  return behind;
}

}  // namespace

Routine RedrawPreviewsBehindProgress() {
  for (;;) {
    // Taken before the scan, so that damage counted while the pass awaits a load already differs
    // from it and starts another pass at once. Read after the loop, it would hide that damage.
    const int damages = Inject<FileManager>().ScreenshotDamages();
    for (const std::shared_ptr<const ImageModel>& model : PicturesBehindProgress()) {
      Reply<std::shared_ptr<ProgressRecord>> record;
      Inject<RuntimeGameConfig>().LoadProgressImage(model->Key, record.Callback());
      std::shared_ptr<const ProgressRecord> progress = co_await record;
      if (!progress) continue;
      Reply<std::shared_ptr<const PictureFile>> file;
      Inject<FileManager>().LoadImageAsset(model->Asset(), file.Callback());
      std::shared_ptr<const PictureFile> picture = co_await file;
      if (picture) co_await RedrawProgressScreenshot(model, std::move(picture), std::move(progress));
    }
    // A tile finds a damaged screenshot only as it shows it.
    co_await WaitUntil([damages] { return Inject<FileManager>().ScreenshotDamages() != damages; });
  }
}

}  // namespace Kavento::Faceton
