/*
 * Loads the finished look of a picture and puts it into a raw image. Init asks the file manager,
 * which answers either with bytes, which LoadImage has decoded, or with a ready texture. Both ways
 * end in SetImage, and the callbacks are bound through Guarded because they may arrive later.
 */
#include "coloring_ui/hints/back_preview.h"

#include "engine/ui/builder.h"
#include "shell/config/game_config.h"
#include "shell/debug/debug_manager.h"
#include "state/files/file_manager.h"
#include "state/files/textures_manager.h"
#include "state/models/image_model.h"

namespace Kavento::Faceton {
namespace {

constexpr auto kQuality = GameEnums::DevicePower::MEDIUM;

}  // namespace

BackPreview& BackPreview::Build(GameObject& parent) {
  const Widget<RawImage> picture = AddPicture(parent, "BackPreview").Size(Canvas::kReferenceSize.x);
  // Lets taps pass through to what lies beneath.
  picture->RaycastTarget = false;
  BackPreview& preview = *picture.Add<BackPreview>();
  preview._back = picture;
  return preview;
}

void BackPreview::Init(const ImageModel& imageItem) {
  DebugManager::LogFormat("Back preview Init {}", imageItem.Key);
  const std::string fileName = imageItem.GetCompletedScreenshot(kQuality);
  if (fileName.empty()) return;
  // The file name, not the id, becomes the texture's key, so it is captured by value to outlive
  // this call.
  const auto decode = [this, fileName](const std::string& id, Bytes bytes, bool user) {
    DebugManager::LogFormat("Back preview LoadImage {}", id);
    LoadImage(fileName, std::move(bytes), user);
  };
  _fileManager->LoadCompletedScreenshotFile(imageItem.Key, fileName, Guarded(this, decode),
                                            Guarded(this, &BackPreview::SetImage));
}

void BackPreview::LoadImage(const std::string& textureKey, Bytes bytes, bool user) {
  // No bytes means nothing to decode, and the image stays as it was.
  if (bytes.empty()) return;
  _texturesManager->LoadTextureFromBytes(textureKey, std::move(bytes), _gameConfig->GetScreenshotsImageFormat(user),
                                         _gameConfig->GetScreenshotsResolution(kQuality, user),
                                         Guarded(this, &BackPreview::SetImage));
}

void BackPreview::SetImage(std::shared_ptr<Texture> texture) {
  // A null texture leaves the one already shown in place.
  if (!texture) return;
  DebugManager::LogFormat("Back preview SetImage {}", texture->Name);
  _back->SetTexture(std::move(texture));
}

}  // namespace Kavento::Faceton
