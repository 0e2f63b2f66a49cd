/*
 * Writes the settings of the source tree into an asset folder, starts the state and file services
 * over it, and runs a restart, a load or a sync to its end for a test. The constructor and
 * Restart() share StartServices(), so that both starts bind the same services in the same order.
 */
#include "support/game/state_test.h"

#include "engagement/events/game_events_manager.h"
#include "engine/scene/game_object.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/service_settings.h"
#include "shell/config/game_config.h"
#include "shell/feedback/native_popup_manager.h"
#include "shell/lifecycle/app_lifecycle_manager.h"
#include "shell/lifecycle/coroutine_manager.h"
#include "shell/localization/localization_wrapper.h"
#include "state/files/file_manager.h"
#include "state/sync/database_manager.h"

namespace Kavento::Faceton {

// The files are shipped before StartServices(), which loads the game's configuration.
StateTest::StateTest() : assets(home / "assets") {
  for (const Path& file : Files::List(Path(FACETON_SOURCE_DIR) / "content/settings")) {
    Ship("Settings" / file.filename(), Files::ReadText(file));
  }
  Ship("StreamingFiles.json", "[]");
  StartServices();
}

// The runtime ends here, while the members of this class still exist; they are destroyed only
// after this body.
StateTest::~StateTest() { runtime.reset(); }

void StateTest::StartServices() {
  folders->Assets = assets;
  Inject<ServiceSettings>().ContentServers = contentServers;

  Container& services = Services();
  // The instance must be bound before the next line reaches it through the injected `config`.
  services.BindInstance<GameConfig>(GameConfig::Load());
  config->SetApplicationSystemLanguage("en");
  services.Bind<AppLifecycleManager>(CreatePersistent<AppLifecycleManager>);
  services.Bind<CoroutineManager>(CreatePersistent<CoroutineManager>);
  services.Bind<GlobalCoroutineManager>(CreatePersistent<GlobalCoroutineManager>);
  services.Bind<RuntimeGameConfig>();
  services.Bind<ILocalizationWrapper, LocalizationWrapper>();
  services.Bind<GameEventsManager>();
  services.Bind<FileManager>();
  services.Bind<StorageManager>();
  services.Bind<TexturesManager>();
  services.Bind<DatabaseManager>();
  services.Bind<NativePopupManager>();
  services.Start();
}

// The old runtime is gone before the new one is made. The clock and the home folder carry over, so
// what was saved before is found again.
void StateTest::Restart() {
  runtime.reset();
  runtime.emplace(&clock);
  BindTestSystems(Services(), home.Root());
  InstallDesktopPlatform(Services());
  StartServices();
}

void StateTest::RestartAndLoad() {
  Restart();
  bool isLoaded = false;
  // The callback may come some frames later, so frames are run until it has set the flag.
  state->Initialize(true, [&isLoaded] { isLoaded = true; });
  ASSERT_TRUE(RunUntil([&] { return isLoaded; }));
}

void StateTest::Sync() {
  bool hasEnded = false;
  state->ImageLibrary().RemoteConfigLoaded();
  Inject<DatabaseManager>().ReadConfigs([&hasEnded] { hasEnded = true; });
  ASSERT_TRUE(RunUntil([&] { return hasEnded; }, 60));
}

void StateTest::UnloadScene() { Inject<AppLifecycleManager>().OnSceneUnloadedSignal.Raise(); }

void StateTest::Ship(const Path& relativePath, std::string_view content) {
  Files::Write(assets / relativePath, content);
  _shippedPaths.Set(relativePath.native(), 0);
  // The list is written anew on each call from the growing `_shippedPaths`, so it names what
  // earlier calls shipped as well.
  Files::Write(assets / "StreamingConfig.json", Json(Json::Object{{"_embeddedPathDictionary", _shippedPaths}}).Text());
}

void StateTest::SetCatalogue(std::vector<ImageModel> images) {
  ImagePage page;
  // The library's page holds shared models, so each image is moved into one of its own.
  for (ImageModel& image : images) page.push_back(std::make_shared<ImageModel>(std::move(image)));
  state->ImageLibrary().AddImages(page, 0);
  state->ImageLibrary().ImagesLoaded(false);
  state->ImageLibrary().RemoteConfigLoaded();
}

std::vector<std::string> KeysOf(const ImageMap& images) {
  std::vector<std::string> keys;
  for (const auto& [key, image] : images) keys.push_back(key);
  return keys;
}

}  // namespace Kavento::Faceton
