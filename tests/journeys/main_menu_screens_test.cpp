/*
 * Takes a screenshot of the menu's tabs in several window sizes and languages, and checks each for
 * raw text keys and layout faults. The fixture prepares window, language and a returning player
 * before the test launches the game. One test walks through the empty states, the other fills the
 * state with badges and finished work and loads the menu anew.
 */
#include "engine/core/string_utils.h"
#include "library_ui/library/category_ids.h"
#include "shell/scenes/scene_loader.h"
#include "state/catalogue/image_library.h"
#include "state/models/news_model.h"
#include "state/runtime_game_config.h"
#include "support/game/menu_steps.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::MainMenuTabs;

// One combination to run the tests in. The name ends up in the screenshots' file names and in the
// names of the tests, so it must be unique.
struct Look {
  std::string Name;
  IVec2 Window;
  const char* Language;
};

class MainMenuScreens : public GameTest, public testing::WithParamInterface<Look> {
 protected:
  MainMenuScreens() {
    SetWindowSize(GetParam().Window);
    SetLanguage(GetParam().Language);
    MakeReturningPlayer(*this);
  }

  void Shoot(const std::string& screen) {
    WaitForPreviews(*this);
    player.Settle(1);
    player.Screenshot("menu-" + screen + "-" + GetParam().Name);
    // Text keys such as start_over contain an underscore, so one on the screen means that a
    // translation was not found. Proper text on these screens must therefore do without
    // underscores.
    EXPECT_FALSE(player.Sees(Target::Containing("_"))) << "a raw key shows on " << screen;
    EXPECT_THAT(player.LayoutFaults(), testing::IsEmpty()) << "on " << screen;
  }
};

TEST_P(MainMenuScreens, EveryTabAndEmptyStateShows) {
  LaunchToLibrary(*this);

  OpenCategory(*this, CategoryIds::kNewImages);
  Shoot("library");
  OpenCategory(*this, CategoryIds::kBonuses);
  Shoot("no-bonuses");
  OpenTab(*this, MainMenuTabs::MyWorks);
  Shoot("no-works");
  player.Tap("Switch/Finished");
  Shoot("no-finished-works");
  OpenTab(*this, MainMenuTabs::News);
  Shoot("news");
}

TEST_P(MainMenuScreens, BadgesShowAndNewsMayBeEmpty) {
  LaunchToLibrary(*this);
  const auto picture = [this](int index) { return state->ImageLibrary().NewImagesDict().nth(index)->second; };
  state->FinishImage(picture(1)->Key, DateTime::UtcNow());
  picture(2)->Premium = picture(2)->IsOutlined = true;
  picture(3)->IsHot = true;
  state->News()->Items.clear();
  RuntimeGameConfig::CanShowNewContentPanel = true;
  RuntimeGameConfig::MyWorksShowFinished = true;
  // The state was changed behind the back of a menu that is already built, so the scene is loaded
  // again to show it.
  Inject<SceneLoader>().LoadScene(GameEnums::Scenes::ProjectList);
  Step();
  WaitForLibrary(*this);

  OpenCategory(*this, CategoryIds::kNewImages);
  Shoot("badges");
  EXPECT_TRUE(player.Sees("NewContent"));
  // Scrolling the list down is what dismisses the panel.
  player.Drag("LibraryPage/List", {0, 800});
  EXPECT_FALSE(player.Sees("NewContent"));

  OpenTab(*this, MainMenuTabs::MyWorks);
  WaitForLibrary(*this);
  Shoot("finished-works");
  OpenTab(*this, MainMenuTabs::News);
  Shoot("no-news");
  EXPECT_TRUE(player.Sees("NoNews"));
}

// GoogleTest allows only letters, digits and underscores in these names, so "phone-ar" becomes
// "phone_ar".
INSTANTIATE_TEST_SUITE_P(Looks, MainMenuScreens,
                         testing::Values(Look{"phone-en", GameTest::kPhone, "en"},
                                         Look{"phone-ar", GameTest::kPhone, "ar"},
                                         Look{"tablet-en", GameTest::kTablet, "en"},
                                         Look{"tablet-ar", GameTest::kTablet, "ar"},
                                         Look{"wide-en", {1600, 900}, "en"}),
                         [](const auto& info) { return ReplaceAll(info.param.Name, "-", "_"); });

}  // namespace
}  // namespace Kavento::Faceton
