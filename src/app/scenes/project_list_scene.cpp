/*
 * Fills the container of the project list scene and builds its interface: the installers run
 * first, so that the menu, popups and dialogs created after them can inject what they bind.
 */
#include "app/scenes/scenes.h"
#include "engagement/engagement_popups.h"
#include "engine/core/container.h"
#include "engine/scene/game_object.h"
#include "library_ui/main_menu/ui_main_menu.h"
#include "library_ui/promos/ui_achievement_promo.h"
#include "library_ui/settings/ui_settings_menu.h"
#include "shell/installers/installers.h"
#include "shell/popups/ui_dont_lose_your_pics.h"
#include "shell/popups/ui_hidden_image_banner.h"
#include "shell/popups/ui_long_tap_hint.h"
#include "shell/popups/ui_work_dialog.h"

namespace Kavento::Faceton {

void BuildProjectListScene(Container& container) {
  MainMenuInstaller(container);
  ImageListInstaller(container);
  // Of the objects built here only this menu and the hidden image banner are bound by this
  // function, for others to inject.
  container.BindInstance(BuildMainMenu());
  BuildMenuEngagementPopups();
  BuildSettingsMenu();
  BuildAchievementPromo();
  container.BindInstance(BuildHiddenImageBanner());
  BuildDontLoseYourPics();
  BuildLongTapHint();
  GameObject::Create("WorkDialog").AddComponent<UIWorkDialog>();
}

}  // namespace Kavento::Faceton
