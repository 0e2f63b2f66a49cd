#include "engine/core/string_utils.h"
#include "library_ui/library/category_ids.h"
#include "state/runtime_game_config.h"
#include "support/game/menu_steps.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::MainMenuTabs;

struct Look {
  std::string Name;
  IVec2 Window;
  const char* Language;
};

class MainMenuScreens : public GameTest, public testing::WithParamInterface<Look> {
 protected:
  void Shoot(const std::string& screen) {
    WaitForPreviews(*this);
    player.Settle(1);
    player.Screenshot("menu-" + screen + "-" + GetParam().Name);
    EXPECT_FALSE(player.Sees(Target::Containing("_"))) << "a raw key shows on " << screen;
  }
};

TEST_P(MainMenuScreens, EveryTabAndEmptyStateShows) {
  SetWindowSize(GetParam().Window);
  SetLanguage(GetParam().Language);
  MakeReturningPlayer(*this);
  LaunchToLibrary(*this);

  OpenCategory(*this, CategoryIds::kNewImages);
  Shoot("library");
  OpenCategory(*this, CategoryIds::kBonuses);
  Shoot("no-bonuses");
  OpenTab(*this, MainMenuTabs::MyWorks);
  Shoot("no-works");
  OpenTab(*this, MainMenuTabs::News);
  Shoot("news");
}

INSTANTIATE_TEST_SUITE_P(Looks, MainMenuScreens,
                         testing::Values(Look{"phone-en", GameTest::kPhone, "en"},
                                         Look{"phone-ar", GameTest::kPhone, "ar"},
                                         Look{"tablet-en", GameTest::kTablet, "en"},
                                         Look{"tablet-ar", GameTest::kTablet, "ar"}),
                         [](const auto& info) { return ReplaceAll(info.param.Name, "-", "_"); });

}  // namespace
}  // namespace Kavento::Faceton
