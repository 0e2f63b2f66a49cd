#pragma once

#include "state/catalogue/image_library.h"
#include "state/runtime_game_config.h"
#include "support/platform_test.h"

namespace Kavento::Faceton {

/// The game's state and file services with no screens, on an installation that ships the settings and nothing else.
class StateTest : public PlatformTest {
 public:
  StateTest();
  ~StateTest() override;

  /// Quits, and starts the services again on the same folders. Nothing is loaded yet.
  void Restart();
  void RestartAndLoad();
  /// Runs one sync to its end, with the remote values reported in.
  void Sync();
  void UnloadScene();

  /// Adds a file to the shipped assets, for the launches to come.
  void Ship(const Path& relativePath, std::string_view content);
  /// Adds pictures to the catalogue and builds the lists.
  void SetCatalogue(std::vector<ImageModel> images);
  Path DataFile(const Path& relativePath) const { return folders->Data / relativePath; }

  /// These two take effect at the next start.
  Path assets;
  std::vector<std::string> contentServers;

  Injected<RuntimeGameConfig> state;
  Injected<GameConfig> config;

 private:
  void StartServices();

  Json _shippedPaths = Json::Object();
};

std::vector<std::string> KeysOf(const ImageMap& images);

}  // namespace Kavento::Faceton
