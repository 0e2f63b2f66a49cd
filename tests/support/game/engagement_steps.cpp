/*
 * Steps that set up and read achievements, prizes, daily pictures and stored progress. Some write
 * preferences, the clock or the game's state directly, while others wait on the running interface
 * through the test's player. The state-based steps use the runtime configuration, so its data has
 * to be there before they are called.
 */
#include "support/game/engagement_steps.h"

#include "engagement/achievements/achievement_manager.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_snap.h"
#include "library_ui/main_menu/ui_main_menu.h"
#include "shell/scenes/scene_loader.h"
#include "state/runtime_game_config.h"
#include "support/game/menu_steps.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton {

void SkipAchievementIntroductions() {
  UserPrefsManager::SetBoolean(GameEnums::UserPrefsKeys::is_show_achievement_promo, true, true);
  UserPrefsManager::SetInt("is_achievement_screen_already_shown", 1, true);
}

void SetLocalTime(GameTest& game, DateTime time) { game.clock.SetUtcNow(time.ToUniversalTime()); }

void ReopenMainMenu(GameTest& game) {
  // The old menu must be gone before the wait for the new one; otherwise WaitForMainMenu() could
  // be satisfied by the menu that is about to close.
  const Handle<UIMainMenu> earlier = UIMainMenu::Instance;
  SceneLoader::Instance->LoadScene(GameEnums::Scenes::ProjectList);
  game.player.WaitUntil("the menu to close", [&] { return !earlier; });
  WaitForMainMenu(game);
}

std::vector<std::string> PrizePages(GameTest& game) {
  std::vector<std::string> names;
  for (const GameObject* page : game.player.WaitFor("Prizes").GetComponent<ScrollSnap>()->Content->Owner().Children())
    names.push_back(page->Name());
  return names;
}

IVec2 PrizePictureSize(GameTest& game) {
  GameObject& picture = game.player.WaitFor("Prizes/Picture");
  const RawImage& preview = *picture.GetComponentInChildren<RawImage>();
  game.player.WaitUntil("the prize picture", [&preview] { return preview.GetTexture() != nullptr; });
  return preview.GetTexture()->Size();
}

void AdvanceAchievement(GameEnums::AchievementType type, int steps) {
  for (int step = 0; step < steps; ++step) RuntimeGameConfig::AchievementManager->ProgressUp(type);
}

std::string DailyPictureOf(GameTest& game, DateTime date) {
  for (const auto& [key, image] : game.state->Images()->Images) {
    // The comparison is exact, so a date with a different time of day finds nothing and ends in
    // the error.
    if (image->Daily() && image->DailyDate() == date) return key;
  }
  throw PlayerError("there is no daily picture for " + date.ToString());
}

void StoreProgress(GameTest& game, const std::string& key, float progress) {
  const DateTime now = DateTime::UtcNow();
  game.state->SaveProgressImage(key, {.Timestamp = now.Ticks(), .Completed = progress >= 1, .Progress = progress});
  // At 1 or above the picture is also finished, with the timestamp of its progress; 0.99 is stored
  // as unfinished.
  if (progress >= 1) game.state->FinishImage(key, now);
}

}  // namespace Kavento::Faceton
