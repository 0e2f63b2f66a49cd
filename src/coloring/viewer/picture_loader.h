#pragma once

#include <memory>

#include "engine/core/service.h"

namespace Kavento {
class SignalBus;
}

namespace Kavento::Faceton {

class CoroutineManager;
class FileManager;
class RuntimeGameConfig;
struct ImageModel;
struct PictureFile;

/// Opens the picture that the colouring scene was loaded for, and lifts the loading cover off it. When that fails it
/// says so, and the scene is left. The colouring scene has one.
class PictureLoader : public Service, public IInitializable {
 public:
  void Initialize() override;

 private:
  void LoadAssetImage(std::shared_ptr<const PictureFile> file);
  void ReportFailure();
  void OnNewImageStarted();
  Routine LoadAssetImageCoroutine(std::shared_ptr<const PictureFile> file);
  Routine CoStartTutorial();
  void OnCoverLifted();

  Injected<RuntimeGameConfig> _runtimeGameConfig;
  Injected<CoroutineManager> _coroutineManager;
  Injected<FileManager> _fileManager;
  Injected<SignalBus> _signalBus;

  std::shared_ptr<ImageModel> _imageItem;
  bool _assetImageInitialized = false;
};

}  // namespace Kavento::Faceton
