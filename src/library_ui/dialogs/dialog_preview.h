#pragma once

#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "state/files/file_manager.h"

namespace Kavento::Faceton {

/// A picture's preview in a dialog. It holds one texture reference at most, and gives back only what it was given.
class DialogPreview : public Component {
 public:
  explicit DialogPreview(Handle<RawImage> rawImage) : _rawImage(std::move(rawImage)) {}

  /// The image stays blank until the texture arrives, and for good if it cannot be loaded.
  void Load(const ImageModel& image, GameEnums::DevicePower quality);
  /// The finished picture in shades of grey.
  void LoadGrayscale(const ImageModel& image, GameEnums::DevicePower quality);
  /// Also drops a preview that is still on its way.
  void Release(bool force = false);

 private:
  void OnDestroy() override { Release(true); }

  FileManager::PreviewCallback BytesAnswer(std::string fileName, GameEnums::DevicePower quality);
  TextureCallback TextureAnswer();
  void SetImage(std::shared_ptr<Texture> texture);

  Injected<FileManager> _fileManager;
  Injected<GameConfig> _gameConfig;
  Injected<TexturesManager> _texturesManager;
  Handle<RawImage> _rawImage;
  /// Tells the awaited answer from that of an earlier request.
  int _request = 0;
};

/// A square white card around the preview, in the middle of its parent.
Widget<DialogPreview> AddDialogPreview(Node parent, float size);

}  // namespace Kavento::Faceton
