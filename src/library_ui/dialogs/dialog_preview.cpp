/*
 * Asks the file manager for a screenshot, which comes back as bytes or as a texture; bytes go on
 * to the textures manager, whose result arrives through the same kind of texture callback. Each
 * load or release raises _request, and a callback remembers the number it was made with, so a late
 * answer is recognised and not shown.
 */
#include "library_ui/dialogs/dialog_preview.h"

#include "engine/ui/ui_tweens.h"
#include "shell/config/game_config.h"
#include "state/models/image_model.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {

void DialogPreview::Load(const ImageModel& image, GameEnums::DevicePower quality) {
  // Has to come before the callbacks are made, since they capture the number that it raises.
  Release();
  const std::string file = image.GetScreenshot(quality);
  _rawImage->SetGray(false);
  _fileManager->LoadScreenshotFile(image.Key, file, false, BytesAnswer(file, quality), TextureAnswer());
}

void DialogPreview::LoadGrayscale(const ImageModel& image, GameEnums::DevicePower quality) {
  Release();
  const std::string file = image.GetCompletedScreenshot(quality);
  _rawImage->SetGray(true);
  _fileManager->LoadCompletedScreenshotFile(image.Key, file, BytesAnswer(file, quality), TextureAnswer());
}

void DialogPreview::Release(bool force) {
  // Raised even when no texture is held, so that answers still under way no longer match.
  ++_request;
  if (!_rawImage || !_rawImage->GetTexture()) return;
  // Copied first, because clearing the image may drop the last reference to the texture.
  const std::string key = _rawImage->GetTexture()->Name;
  _rawImage->SetTexture(nullptr);
  if (_texturesManager) _texturesManager->UnloadImageTexture(key, force);
}

FileManager::PreviewCallback DialogPreview::BytesAnswer(std::string fileName, GameEnums::DevicePower quality) {
  return Guarded(this, [=, this, request = _request](const std::string&, Bytes bytes, bool userScreenshot) {
    if (request != _request || bytes.empty()) return;
    // The texture callback is made after the check above, so it captures the same request number.
    _texturesManager->LoadTextureFromBytes(
        fileName, std::move(bytes), _gameConfig->GetScreenshotsImageFormat(userScreenshot),
        _gameConfig->GetScreenshotsResolution(quality, userScreenshot), TextureAnswer());
  });
}

TextureCallback DialogPreview::TextureAnswer() {
  return Guarded(this, [this, request = _request](std::shared_ptr<Texture> texture) {
    if (!texture) return;
    if (request == _request) return SetImage(std::move(texture));
    // A late texture is not shown, so its reference is given back at once.
    _texturesManager->UnloadImageTexture(texture->Name, false);
  });
}

void DialogPreview::SetImage(std::shared_ptr<Texture> texture) {
  _rawImage->SetTexture(std::move(texture));
  _rawImage->SetAlpha(0);
  TweenFade(*_rawImage, 1, Theme::kFadeTime);
}

Widget<DialogPreview> AddDialogPreview(Node parent, float size) {
  constexpr float kFrame = 14;
  const Node card = Theme::Card(parent, "Preview").Size(size);
  // Taking the frame's 14 off the card's radius keeps the two rounded corners concentric.
  return card.Add<DialogPreview>(AddPicture(card, "Picture", Theme::kCardRadius - kFrame).Inset(kFrame));
}

}  // namespace Kavento::Faceton
