/*
 * Binds what single scenes need: the starting scene, the picture list and the main menu. The
 * windows are bound with their build functions, which are handed over and not called here.
 */
#include "engagement/events/game_events_manager.h"
#include "engine/core/container.h"
#include "library_ui/consent/consent_window.h"
#include "library_ui/unlock/ui_premium_image_banner.h"
#include "services/cloud/cloud_handler.h"
#include "shell/installers/installers.h"
#include "shell/popups/ui_rate_us_dialog.h"
#include "shell/startup/initialize_manager.h"
#include "state/run_state.h"
#include "toolkit/overlay/ui_blackout_image.h"

namespace Kavento::Faceton {

void InitializeInstaller(Container& container) {
  container.Bind<InitializeManager>();
  container.Bind<GameEventsManager>().Surviving();
  // Decided once, as the installer runs: a player whose consent is settled or not needed gets no
  // consent window bound.
  if (!RunState::GdprAcceptedOrNotNeeded()) container.Bind<UIGdprWindow>(BuildGdprWindow).AtOnce();
}

void ImageListInstaller(Container& container) {
  container.Bind<UIBlackoutImage>(BuildBlackoutImage).AtOnce();
  container.Bind<UIPremiumImageBanner>(BuildPremiumImageBanner).AtOnce();
  container.Bind<UIRateUsDialog>(BuildRateUsDialog).AtOnce();
}

void MainMenuInstaller(Container& container) { container.Bind<CloudHandler>().Surviving(); }

}  // namespace Kavento::Faceton
