/*
 * Assembles the library page: a header, then a clipped body in which one slider carries the banner
 * slot and the categories. The category tabs are built before the scroll conflict manager and the
 * notice, since both attach to the tabs' scroll view.
 */
#include "engine/core/application.h"
#include "library_ui/library/ui_category_tab_controller.h"
#include "library_ui/library/ui_library_tab_page.h"
#include "library_ui/top_banners/ui_top_banners_manager.h"
#include "shell/localization/ui_localization_text.h"
#include "toolkit/scrolling/scroll_conflict_manager_new.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

// Used for the slot, the categories' offset, the slider's overhang and the distance to hide; the
// four must agree.
constexpr float kBannerSlotHeight = 450;
/// A drag moves the banners while the list is at its top.
BannerScrollOptions BannerScroll() { return {.HiddenY = kBannerSlotHeight, .MinValue = 0.9999f}; }

Node AddNewContentPill(Node viewport) {
  Node pill = AddShape(viewport, "NewContent", Theme::kPrimaryGradient, Image::kRound, Theme::kDialogShadow)
                  .Height(Theme::kChipHeight)
                  .FitWidth()
                  .Top(Theme::kMargin * 3)
                  .Row({.Spacing = 16, .Padding = {40, 0}});
  AddIcon(pill, "Icon", "stars", Theme::kCard).Size(40);
  Localized(Theme::Label(pill, "Label", Theme::kBody.With(FontWeight::ExtraBold).In(Theme::kCard)), "new_content")
      ->SetWrap(false);
  // Starts hidden; the page's OnChangePage decides whether to show it.
  return pill.Hidden();
}

}  // namespace

UILibraryTabPage& BuildLibraryTabPage(Node pages) {
  UILibraryTabPage& page = *AddTabPage<UILibraryTabPage>(pages, GameEnums::MainMenuTabs::Library);
  const Node header = AddPageHeader(page, std::string(Application::kProductName));
  Theme::LogoGem(header).Owner().SetAsFirstSibling();
  AddSettingsButton(header);

  // Banners and categories slide as one, so the list reaches below the page by as much as they can rise.
  const Node body = AddNode(page, "Body").Top(kPageHeaderBottom).Clipped();
  // At rest the banners fill 0 to 450 and the categories start at 450. Raised by 450, the
  // categories start at the body's top and the slider's bottom meets the body's.
  const Node slider = AddNode(body, "Slider").Bottom(-kBannerSlotHeight).Pivot(0.5f, 1);
  Node slot = AddNode(slider, "BannerSlot").Height(kBannerSlotHeight).Top();
  page._bannerSlot = slot;
  BuildTopBanners(slot);

  page._categoryTabController = BuildCategoryTabs(AddNode(slider, "BelowBanners").Top(kBannerSlotHeight));
  // Categories() dereferences the handle set just above, so this can't move up.
  const Node list = page.Categories().ScrollView();
  page._scrollConflictManager = list.Add<ScrollConflictManagerNew>(slider, slot.Ensure<CanvasGroup>(), BannerScroll());
  // Attached to the scroll view, not to its content, so it doesn't travel with the pictures.
  page._newContent = AddNewContentPill(list);
  return page;
}

}  // namespace Kavento::Faceton
