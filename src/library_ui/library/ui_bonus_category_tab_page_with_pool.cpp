/*
 * Shows the uncovered pictures in a pool with one extra tile behind them, or an invitation panel
 * when there are none. New items decide which of the two is seen, and the page then recomputes its
 * preferred height, as it does again when shown. FindMoreClick serves both ways to the maker's
 * page and passes on which one was used.
 */
#include "library_ui/library/ui_bonus_category_tab_page_with_pool.h"

#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_system.h"
#include "library_ui/promos/makers_page_link.h"
#include "services/analytics/analytics_manager.h"
#include "services/screen/display_info.h"
#include "shell/config/game_config.h"
#include "shell/feedback/audio_manager.h"

namespace Kavento::Faceton {
namespace {

constexpr float kPhoneEndMargin = 300;
/// A page of a few pictures is still tall enough to scroll the banners away.
constexpr float kShorterThanView = 340;

}  // namespace

void UIBonusScrollViewWithPool::SetItems(const std::string& listType, const ImageMap& items) {
  ScrollViewWithPool::SetItems(listType, items);
  MoreItem->Owner().SetActive(ItemCount() > 0);
  // Cells count from 0, so with five pictures the tile takes cell 5, the one that CellCount adds
  // for it.
  PlaceInCell(*MoreItem, ItemCount());
}

void UIBonusScrollViewWithPool::OnShapeChanged() {
  // A new shape changes the tile size as well as the cell positions, so the tile is both resized
  // and placed again.
  FitMoreTile(*MoreItem, Shape().TileSize);
  PlaceInCell(*MoreItem, ItemCount());
}

void UIBonusCategoryTabPageWithPool::Awake() {
  // A hidden page takes its margin as it shows.
  UISystem::WhenScreenResized(this, [this] {
    if (Owner().ActiveInHierarchy()) Pool().UpdateContentSize(EndMargin());
  });
}

void UIBonusCategoryTabPageWithPool::InitializeDict(const std::string& listType, const ImageMap& items) {
  _morePanel->SetActive(items.empty());
  UICategoryTabPageWithPool::InitializeDict(listType, items);
  // Comes after the base call, so that the new items count towards the content's length.
  KeepMinimumHeight();
}

void UIBonusCategoryTabPageWithPool::SetStatus(bool status) {
  UICategoryTabPageWithPool::SetStatus(status);
  if (status) KeepMinimumHeight();
}

void UIBonusCategoryTabPageWithPool::KeepMinimumHeight() {
  LayoutElement& element = Node(*this).Ensure<LayoutElement>();
  const auto* const view = Owner().GetComponentInParent<ScrollRect>();
  // Outside a scroll view there is no height to fill, so the preferred height is cleared.
  if (!view) return element.SetPreferredHeight(std::nullopt);
  const float content = Owner().GetComponent<VerticalLayoutGroup>()->ContentLength(kVertical).value_or(0);
  // In a view 1600 high the page is at least 1260 tall, while content of 2000 keeps its 2000.
  element.SetPreferredHeight(std::max(content, view->Viewport().Size().y - kShorterThanView));
}

float UIBonusCategoryTabPageWithPool::EndMargin() const { return DisplayInfo::IsTablet() ? 0 : kPhoneEndMargin; }

void UIBonusCategoryTabPageWithPool::FindMoreClick(const std::string& source) {
  AudioManager::PlayOneShot(GameEnums::Sounds::Button);
  // The link is read at each tap, so the page needs no rebuilding when the configured value
  // changes.
  _makersPage->Open(Inject<GameConfig>().GetRemoteConfigValue(GameEnums::RemoteConfigs::find_more_link));
  AnalyticsManager::LogGetMoreTapped(source);
}

}  // namespace Kavento::Faceton
