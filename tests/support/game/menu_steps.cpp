/*
 * Takes a test from the launch through the main menu to a picture. Waiting is layered: the scene,
 * then the shown menu, then its popups one by one, until neither a dialog nor the popup chain
 * remains. Tabs, categories and tiles come after that, with a pause for the page to settle.
 */
#include "support/game/menu_steps.h"

#include "library_ui/dialogs/dialog_layout.h"
#include "library_ui/main_menu/popup_chain.h"
#include "library_ui/main_menu/ui_main_menu.h"
#include "library_ui/tabs/ui_main_tab_controller.h"
#include "library_ui/tiles/ui_image_item.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton {
namespace {

/// A page's slide and fade, and the moment for which its tiles then ignore presses.
constexpr double kPageTime = 0.5;
constexpr int kMostPopups = 12;

bool IsAnyDialogOpen() {
  const auto isOpen = [](UIScrollSnapBanner& dialog) {
    return dialog.ScrollSnap().CurrentPage() != DialogShell::kClosedPage;
  };
  return !Target::Of<UIScrollSnapBanner>(isOpen).Matches().empty();
}

}  // namespace

void LaunchToLibrary(GameTest& game) {
  game.Launch();
  WaitForLibrary(game);
}

void WaitForLibrary(GameTest& game) {
  WaitForMainMenu(game);
  // Success needs a call that finds no popup, so eleven can be closed; after a twelfth the loop
  // ends in the error.
  for (int popup = 0; popup < kMostPopups; ++popup) {
    if (!WaitForPopup(game)) return;
    game.player.Back();
  }
  throw PlayerError("the main menu's popups do not close");
}

bool WaitForPopup(GameTest& game) {
  // Gives a dialog that has just been closed time to slide away, so that it is not taken for the
  // next one.
  game.player.Wait(kPageTime);
  game.player.WaitUntil("a popup or the last of them",
                        [] { return IsAnyDialogOpen() || !UIMainMenu::Instance->Popups().IsRunning(); });
  return IsAnyDialogOpen();
}

void WaitForMainMenu(GameTest& game) {
  game.WaitForScene(GameEnums::Scenes::ProjectList);
  game.player.WaitUntil("the main menu to show",
                        [] { return UIMainMenu::Instance && UIMainMenu::Instance->IsShown(); });
}

void MakeReturningPlayer(GameTest& /*game*/) {
  UserPrefsManager::SetBoolean(GameEnums::UserPrefsKeys::first_new_image_started, true, true);
}

void OpenTab(GameTest& game, GameEnums::MainMenuTabs tab) {
  game.player.Tap(EnumName(tab) + "Tab");
  game.player.Wait(kPageTime);
}

void OpenCategory(GameTest& game, const std::string& categoryId) {
  game.player.Tap(game.player.ScrollTo("Chips/" + categoryId));
  game.player.Wait(kPageTime);
}

Target TileOf(const std::string& key) {
  return Target::Of<UIImageItem>([key](UIImageItem& tile) { return tile.GetItemId() == key; });
}

UIImageItem& FindTile(GameTest& game, const std::string& key) {
  // The page follows from the tab opened last, so the same picture's tile on another tab's list is
  // not matched.
  const std::string page = EnumName(UIMainTabController::LastPage) + "Page";
  const Target list = page + "/List";
  const Target tile = TileOf(key).In(list);
  GameObject& found = game.player.ScrollTo(game.player.ScrollUntil(list, tile));
  // The tile may ignore presses for a moment, and OpenPictureFromMenu() taps it right after this
  // returns.
  game.player.Wait(kPageTime);
  return *found.GetComponent<UIImageItem>();
}

void OpenPictureFromMenu(GameTest& game, const std::string& key) {
  game.player.Tap(FindTile(game, key));
  game.WaitForScene(GameEnums::Scenes::Viewer);
}

void WaitForPreviews(GameTest& game) {
  const auto isBlank = [](UIImageLoadingItemBase& tile) { return !tile.GetTexture(); };
  game.player.WaitUntilGone(Target::Of<UIImageLoadingItemBase>(isBlank));
}

}  // namespace Kavento::Faceton
