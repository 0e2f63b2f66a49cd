/*
 * Binds the services that live as long as the process, for scenes to inject. Those that are
 * components come with CreatePersistent as their factory, while plain classes need none.
 */
#include "engine/core/container.h"
#include "engine/scene/game_object.h"
#include "shell/config/game_config.h"
#include "shell/feedback/native_popup_manager.h"
#include "shell/installers/installers.h"
#include "shell/lifecycle/app_lifecycle_manager.h"
#include "shell/lifecycle/coroutine_manager.h"
#include "shell/localization/localization_wrapper.h"
#include "shell/network/internet_manager.h"
#include "state/runtime_game_config.h"
#include "toolkit/text/fonts_manager.h"

namespace Kavento::Faceton {

void ProjectInstaller(Container& container) {
  container.Bind<AppLifecycleManager>(CreatePersistent<AppLifecycleManager>);
  container.Bind<CoroutineManager>(CreatePersistent<CoroutineManager>);
  // Bound apart from CoroutineManager, although that class derives from this one: its routines
  // must go on through the scene unloads that stop the other's.
  container.Bind<GlobalCoroutineManager>(CreatePersistent<GlobalCoroutineManager>).AtOnce();
  container.Bind<RuntimeGameConfig>();
  container.Bind<InternetManager>(CreatePersistent<InternetManager>);
  container.Bind<FontsManager>();
  container.Bind<NativePopupManager>();
}

// Loaded here and now, so that a damaged configuration stops the start with its reason.
void GameConfigInstaller(Container& container) { container.BindInstance<GameConfig>(GameConfig::Load()); }

// Bound under its interface, so an injection has to ask for ILocalizationWrapper.
void LocalizationInstaller(Container& container) { container.Bind<ILocalizationWrapper, LocalizationWrapper>(); }

}  // namespace Kavento::Faceton
