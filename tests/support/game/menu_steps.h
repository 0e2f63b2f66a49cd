#pragma once

#include <string>

#include "state/game_enums.h"
#include "support/game/game_test.h"

namespace Kavento::Faceton {

class UIImageItem;

// What a player does in the main menu, for any journey.

/// The first pictures of a new player's library.
inline constexpr char kFoxPicture[] = "1767225601000";
inline constexpr char kBalloonPicture[] = "1767225602000";

/// Starts the game, and goes on as WaitForLibrary() does.
void LaunchToLibrary(GameTest& game);
/// Waits until the main menu takes taps, closing the popups that greet the player with the back key.
void WaitForLibrary(GameTest& game);
/// Waits for the next of those popups; false when they are over.
bool WaitForPopup(GameTest& game);
/// Only waits for the menu to fade in; its popups are left open.
void WaitForMainMenu(GameTest& game);
/// Before the launch: the player has begun a picture before, so the event and the server's categories show.
void MakeReturningPlayer(GameTest& game);

/// Taps its button, and waits for the page.
void OpenTab(GameTest& game, GameEnums::MainMenuTabs tab);
/// Scrolls to a category's chip in the open library and taps it.
void OpenCategory(GameTest& game, const std::string& categoryId);

/// The tile of a picture, wherever it shows.
Target TileOf(const std::string& key);
/// Scrolls the list of the open tab down until the picture's tile is in view.
UIImageItem& FindTile(GameTest& game, const std::string& key);
/// Finds the tile, taps it and waits for the colouring scene.
void OpenPictureFromMenu(GameTest& game, const std::string& key);
/// Waits until every tile in view shows its preview.
void WaitForPreviews(GameTest& game);

}  // namespace Kavento::Faceton
