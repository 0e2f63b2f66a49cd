/*
 * Binds the services that the scenes have in common, grouped by area. As every scene runs these
 * installers, Surviving marks what is kept from one scene to the next, and a binding without it
 * belongs to its scene.
 */
#include "ads/ads_signal_helper.h"
#include "engagement/reminders/local_pushes_manager.h"
#include "engine/core/container.h"
#include "engine/scene/game_object.h"
#include "services/analytics/analytics_manager.h"
#include "services/firebase/firebase_manager.h"
#include "services/links/deep_links_manager.h"
#include "shell/feedback/audio_manager.h"
#include "shell/input/back_button_manager.h"
#include "shell/installers/installers.h"
#include "shell/network/zendesk_manager.h"
#include "shell/scenes/scene_loader.h"
#include "shell/scenes/ui_splash_screen.h"
#include "shell/startup/remote_config_manager.h"
#include "state/files/file_manager.h"
#include "state/files/storage_manager.h"
#include "state/files/textures_manager.h"
#include "state/sync/database_manager.h"

namespace Kavento::Faceton {

void GlobalInstaller(Container& container) {
  container.Bind<SceneLoader>().Surviving();
  // Not Surviving, as its actions belong to the screens of one scene; the next scene starts with
  // an empty stack.
  container.Bind<BackButtonManager>();
  // The factory returns a reference to an instantiated object, so the lambda names its return
  // type; without it a copy would be deduced.
  container.Bind<UISplashScreen>([]() -> UISplashScreen& { return Instantiate(UISplashScreen::Build); }).Surviving();
  container.Bind<LocalPushesManager>(CreatePersistent<LocalPushesManager>).Surviving();
}

void AdsInstaller(Container& container) { container.Bind<AdsSignalHelper>().Surviving(); }

void AnalyticsInstaller(Container& container) {
  container.Bind<AnalyticsManager>().Surviving();
  container.Bind<DeepLinksManager>().Surviving();
  container.Bind<ZendeskManager>(CreatePersistent<ZendeskManager>).Surviving();
}

void AudioInstaller(Container& container) { container.Bind<AudioManager>().Surviving(); }

// None of these is marked Surviving, so state that must outlast a scene cannot be kept in their
// fields alone.
void DataManagerInstaller(Container& container) {
  container.Bind<FileManager>();
  container.Bind<TexturesManager>();
  container.Bind<StorageManager>();
  container.Bind<DatabaseManager>().AtOnce();
}

void FirebaseInstaller(Container& container) {
  container.Bind<RemoteConfigManager>().Surviving();
  container.Bind<FirebaseManager>().Surviving();
}

}  // namespace Kavento::Faceton
