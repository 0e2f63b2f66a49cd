/*
 * Walks through a queue of picture keys, one viewer scene after another. Opening a key loads its
 * asset and then the scene; once the picture is shown in full, its facts are saved and a click on
 * the AllIn item follows. A second signal then opens the next key. The queue and the walking flag
 * are static, so they outlast the exporter of any one scene.
 */
#include "shell/dev_tools/asset_images_exporter.h"

#include <fmt/ranges.h>

#include "coloring/format/picture_file.h"
#include "coloring/picture/asset_image.h"
#include "coloring/viewer/viewer_manager.h"
#include "engine/core/signal_bus.h"
#include "shell/debug/debug_manager.h"
#include "shell/scenes/scene_loader.h"
#include "shell/signals/sharing_signals.h"
#include "shell/signals/viewer_signals.h"
#include "state/files/file_manager.h"
#include "state/runtime_game_config.h"
#include "state/saves/save_files.h"

namespace Kavento::Faceton {

AssetImagesExporter::LayerImageInfoModel AssetImagesExporter::LayerImageInfoModel::Of(std::string id,
                                                                                      const PictureFile& picture) {
  LayerImageInfoModel info{
      .Id = std::move(id), .Colors = static_cast<int>(picture.Palette.size()), .Elements = picture.PolygonCount()};
  for (const PictureColor& color : picture.Palette) {
    // The bytes 255, 128, 0, 255 become "FF8000FF". Palette entries of the same colour add up: 3
    // and 5 polygons make 8.
    info.Properties[fmt::format("{:02X}", fmt::join(color.Rgba, ""))] += static_cast<int>(color.Polygons.size());
  }
  return info;
}

void AssetImagesExporter::StartAt(const std::string& startPictureId) {
  _remainingKeys.clear();
  for (const auto& [key, image] : Inject<RuntimeGameConfig>().Images()->Images) {
    // Drops the keys gathered so far: from A, B, C, a start at B leaves B, C. An unknown key never
    // clears the list, so all of it remains.
    if (key == startPictureId) _remainingKeys.clear();
    _remainingKeys.push_back(key);
  }
  OpenNext();
}

void AssetImagesExporter::Initialize() {
  Inject<SignalBus>().Subscribe<PlayViewerTweenSignal>(this, &AssetImagesExporter::OnPictureShown);
  Inject<SignalBus>().Subscribe<OnSharingZoominFinishedSignal>(this, OpenNext);
}

void AssetImagesExporter::OpenNext() {
  _isWalking = !_remainingKeys.empty();
  if (!_isWalking) return;
  // Taken out of the queue before loading, so a picture that fails is not tried again. The
  // callback holds its own copy.
  const std::string key = std::move(_remainingKeys.front());
  _remainingKeys.pop_front();
  Inject<FileManager>().LoadImageAsset(ImageModel{.Key = key}.Asset(), [key](const auto& picture) {
    if (!picture) {
      DebugManager::LogErrorFormat("Skipped {}, which cannot be loaded", key);
      return OpenNext();
    }
    RuntimeGameConfig::ImageColoringMode = GameEnums::ImageColoringMode::Restart;
    Inject<SceneLoader>().LoadViewer(key, false, "exporter");
  });
}

void AssetImagesExporter::OnPictureShown(const PlayViewerTweenSignal& signal) {
  if (!signal.Full) return;
  const AssetImage& picture = *AssetImage::Instance;
  SaveFiles::SaveText({picture.Key() + ".info.json", GameEnums::GameConfigs::export_path},
                      ToJson(LayerImageInfoModel::Of(picture.Key(), picture.File())).Text(), true);
  // The last key left the queue when its picture was opened, so the walk ends here after that
  // picture's file, without a click.
  _isWalking = !_remainingKeys.empty();
  LayerSymbolItem allIn(GameEnums::SymbolItems::AllIn);
  if (_isWalking) _viewerManager->ClickAction(&allIn, nullptr, Vec2(0));
}

}  // namespace Kavento::Faceton
