/*
 * Builds a suggestion tile, hidden until it has a picture, and routes both ways of starting that
 * picture through LoadViewer, so that each is reported with its side.
 */
#include "coloring_ui/finish/ui_win_menu_image_item.h"

#include "library_ui/unlock/ui_premium_image_banner.h"
#include "services/analytics/analytics_manager.h"
#include "state/runtime_game_config.h"

namespace Kavento::Faceton {

UIWinMenuImageItem& UIWinMenuImageItem::Build(Node row, bool isLeftPicture) {
  const Node place = AddNode(row, isLeftPicture ? "Left" : "Right");
  UIWinMenuImageItem& tile = BuildPictureTile<UIWinMenuImageItem>(place);
  Node(tile).Inset(0).Hidden();
  tile._image->SetCropped(true);
  tile.IsLeftPicture = isLeftPicture;
  return tile;
}

// The start state and the report come first, since the base class then begins to load the picture.
void UIWinMenuImageItem::LoadViewer(bool ads) {
  RuntimeGameConfig::StartGameState = "start";
  AnalyticsManager::WinScreenAction(IsLeftPicture ? "left_picture" : "right_picture");
  UIImageItem::LoadViewer(ads);
}

// The banner's callback comes back to LoadViewer with ads off, so a start from there is reported
// too.
void UIWinMenuImageItem::OpenPaidBannerForStartColoringImage() {
  _premiumImageBanner->OpenBanner(GetItemId(), *Model(), false, Guarded(this, [this] { LoadViewer(false); }), {});
}

}  // namespace Kavento::Faceton
