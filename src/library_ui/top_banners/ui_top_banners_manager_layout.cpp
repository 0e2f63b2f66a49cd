/*
 * Builds the node tree of the carousel and wires it up: the manager's node is the parent, the
 * panel below it holds the placeholder, the clipped window and the dots, and the manager receives
 * handles to the panel and the confetti.
 */
#include "library_ui/top_banners/banners_container.h"
#include "library_ui/top_banners/banners_panel.h"
#include "library_ui/top_banners/ui_top_banners_manager.h"
#include "toolkit/theme/widgets.h"
#include "toolkit/widgets/dots.h"

namespace Kavento::Faceton {

UITopBannersManager& BuildTopBanners(Node slot) {
  constexpr Vec2 kCard = TopBannerLayout::kCardSize;
  const Widget<UITopBannersManager> manager = AddNode(slot, "TopBanners").Add<UITopBannersManager>();
  const Node panel = AddNode(manager, "Carousel");
  const Node placeholder =
      AddShape(panel, "Placeholder", Theme::kTrack, Theme::kBannerRadius).Size(kCard.x, kCard.y).Top();

  const Node window = AddHitArea(panel, "Window").Height(kCard.y).Top().Clipped();
  const Node views = AddNode(window, "Views");
  const Widget<BannersContainer> container = window.Add<BannersContainer>(views);

  // The container has to exist before the panel, which takes it together with the dots and the
  // placeholder.
  manager->_bannersPanel = panel.Add<BannersPanel>(container, AddDots(panel).Bottom(-6), placeholder);
  manager->_salut = Theme::Confetti(manager, "Salut");
  manager->_salut->Effect.Settings.Area = {kCard.x, 0};
  manager->_salut->Effect.Settings.Speed = {300, 900};
  return *manager;
}

}  // namespace Kavento::Faceton
