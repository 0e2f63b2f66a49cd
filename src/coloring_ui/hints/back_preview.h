#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace Kavento {
class GameObject;
class RawImage;
class Texture;
}  // namespace Kavento

namespace Kavento::Faceton {

class FileManager;
class GameConfig;
class TexturesManager;
struct ImageModel;

/// Shows how a picture looks when it is finished. It is empty until it is given one. The scene's container answers
/// with it.
class BackPreview : public Component {
 public:
  static BackPreview& Build(GameObject& parent);

  /// A picture without a completed preview changes nothing.
  void Init(const ImageModel& imageItem);

 private:
  void LoadImage(const std::string& textureKey, Bytes bytes, bool user);
  void SetImage(std::shared_ptr<Texture> texture);

  Injected<FileManager> _fileManager;
  Injected<GameConfig> _gameConfig;
  Injected<TexturesManager> _texturesManager;
  Handle<RawImage> _back;
};

}  // namespace Kavento::Faceton
