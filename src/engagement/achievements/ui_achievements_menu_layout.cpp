/*
 * Builds the achievements tab: header with info button, scrolling list, and one row per
 * achievement under its category's title. The rows are stored in _items by type, which is how the
 * menu later finds them for refreshing, scrolling and claiming. They are built without content;
 * the menu fills them by refreshing when the tab is activated.
 */
#include "engagement/achievements/achievement_manager.h"
#include "engagement/achievements/ui_achievement_item.h"
#include "engagement/achievements/ui_achievements_menu.h"
#include "engine/core/log.h"
#include "shell/localization/ui_localization_text.h"
#include "state/runtime_game_config.h"
#include "toolkit/scrolling/simple_scroll_rect_ensure_visible.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

Node AddSection(Node list, const TextKey& title) {
  const Node section = AddColumn(list, "Section", {.Spacing = 20});
  Localized(Theme::Label(section, "Title", Theme::kSection), title).Height(64);
  return section;
}

}  // namespace

UIAchievementsMenu& BuildAchievementsMenu(Node pages) {
  using enum GameEnums::AchievementCategory;
  const Widget<UIAchievementsMenu> page = AddTabPage<UIAchievementsMenu>(pages, GameEnums::MainMenuTabs::Achievements);
  page->_infoButton = Theme::RoundButton(AddPageHeader(page, "achievements"), "Info", "info-lg");

  const LineOptions spacing{.Spacing = Theme::kMargin, .Padding = {Theme::kMargin, 0, Theme::kMargin, Theme::kMargin}};
  const Widget<ScrollRect> list = Theme::ScrollList(page, "List", spacing).Top(kPageHeaderBottom);
  page->_scrollView = list;
  page->_scrollRectEnsureVisible = list.Add<SimpleScrollRectEnsureVisible>();
  page->_gridContent = list;

  // A braced list is evaluated from left to right, so the sections appear in this order whatever
  // the map's key order. Each title is added even if no achievement follows.
  const std::map<GameEnums::AchievementCategory, Node> sections{{Beginer, AddSection(list->Content, "beginner")},
                                                                {Advanced, AddSection(list->Content, "advanced")},
                                                                {Master, AddSection(list->Content, "master")}};
  // Bound by reference because each row keeps a reference to its definition; a copy would dangle
  // after the iteration.
  for (const Achievement& achievement : RuntimeGameConfig::AchievementManager->Settings().Achievements) {
    const auto section = sections.find(achievement.AchievementCategory);
    if (section == sections.end()) {
      Log::Warning("Unknown achievement category: " + EnumName(achievement.AchievementCategory));
      continue;
    }
    // Types must be unique: a second row of the same type would replace the first in the map.
    page->_items[achievement.AchievementType] = BuildAchievementItem(section->second, achievement);
  }
  return *page;
}

}  // namespace Kavento::Faceton
