/*
 * Starts the game on a prepared runtime. The process-wide services are bound first, then each
 * scene is registered as a function that fills its container, and the first scene is loaded last.
 * A scene's container gets the shared installers before the scene's own build function runs, so
 * that function can rely on what they bind.
 */
#include "app/game.h"

#include "app/overlays/system_overlays.h"
#include "app/scenes/scenes.h"
#include "engine/render/renderer.h"
#include "engine/scene/runtime.h"
#include "engine/storage/key_value_store.h"
#include "library_ui/settings/player_data_erasure.h"
#include "platform/desktop/sdk/local_saved_games.h"
#include "services/cloud/cloud_records.h"
#include "shell/config/game_config.h"
#include "shell/installers/installers.h"
#include "toolkit/theme/theme.h"

namespace Kavento::Faceton {
namespace {

void RegisterScene(GameEnums::Scenes scene, void (*build)(Container&)) {
  // The scene goes by the value that the configuration holds for it. `StartGame` looks up the same
  // value for `Load`, so the two always agree.
  Inject<SceneManager>().Register(Inject<GameConfig>().Scenes.GetValueOrDefault(scene), [build](Container& container) {
    GlobalInstaller(container);
    DataManagerInstaller(container);
    AdsInstaller(container);
    AudioInstaller(container);
    AnalyticsInstaller(container);
    FirebaseInstaller(container);
    build(container);
  });
}

}  // namespace

void StartGame(Runtime& runtime) {
  // Comes before the installers, so that an erasure that was cut short is finished before the
  // services they bind come to life.
  FinishInterruptedErasure();
  GameConfigInstaller(runtime.Services());
  ProjectInstaller(runtime.Services());
  LocalizationInstaller(runtime.Services());
  runtime.Services().Bind<SystemOverlays>();
  // A copy that a file-sync tool damaged must never take the place of a record that reads.
  Inject<LocalSavedGames>().CheckContentWith(CloudRecords::CheckContent);
  Inject<Renderer>().SetBackground(Theme::kPage);
  // A game in the background may be ended without a word.
  Inject<Application>().OnPause.Subscribe(&runtime, [] { Inject<KeyValueStore>().Save(); });

  RegisterScene(GameEnums::Scenes::Initialize, BuildInitializeScene);
  RegisterScene(GameEnums::Scenes::ProjectList, BuildProjectListScene);
  RegisterScene(GameEnums::Scenes::Viewer, BuildViewerScene);
  Inject<SceneManager>().Load(Inject<GameConfig>().Scenes.GetValueOrDefault(GameEnums::Scenes::Initialize));
}

}  // namespace Kavento::Faceton
