/*
 * Builds a caption over a row of two square tiles and fills them with the pictures to colour next.
 * Show chooses the pictures on its first call, puts them in the tiles and reports what was shown
 * to analytics. The side of the tiles depends on the crowded flag and the screen's shape, so
 * FitTiles runs on building, on showing and on a resize.
 */
#include "coloring_ui/finish/ui_win_menu_bottom_part.h"

#include "coloring/tutorial/tutorial_manager.h"
#include "coloring_ui/finish/ui_win_menu_image_item.h"
#include "engine/ui/ui_system.h"
#include "services/analytics/analytics_manager.h"
#include "services/screen/display_info.h"
#include "shell/localization/localization_manager.h"
#include "state/runtime_game_config.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

/// The tiles are square, as the pictures are. Two of the larger fill the sheet's width.
constexpr float kTileSide = 484;
constexpr float kLowTileSide = 340;
constexpr int kTilesPerRow = 2;

// The tile was built hidden, so it gets its picture before it is switched on. The picture must not
// be null, since its key is read here.
void Suggest(UIWinMenuImageItem& tile, const std::shared_ptr<ImageModel>& picture) {
  tile.SetItem(GameEnums::ImageListMode::WinScreen, {picture->Key, picture});
  tile.Owner().SetActive(true);
}

}  // namespace

UIWinMenuBottomPart& UIWinMenuBottomPart::Build(GameObject& column) {
  UIWinMenuBottomPart& part = *AddColumn(column, "Next", {.Spacing = 16}).Add<UIWinMenuBottomPart>();
  part._nextImagesText = Theme::Label(part, "Caption", Theme::kSection).Height(68);
  part._tiles = AddRow(part, "Tiles", {.Spacing = Theme::kGutter, .Along = Align::Center}).Height(kTileSide);
  part._leftNextItem = UIWinMenuImageItem::Build(part._tiles, true);
  part._rightNextItem = UIWinMenuImageItem::Build(part._tiles, false);
  part.FitTiles();
  return part;
}

// A later call keeps the pictures already chosen, because the choice is made only while Left is
// null. HasSuggestions looks at Left alone and Right is read further down, so a choice must give
// both pictures or no Left.
void UIWinMenuBottomPart::Show(bool crowded) {
  if (!HasSuggestions()) _nextImages = ChooseNextPictures(RuntimeGameConfig::ImageItemKey, TutorialManager::Activate());
  _tiles->Owner().SetActive(HasSuggestions());
  // With nothing left to suggest, the caption becomes a centred message, the row stays off, and
  // analytics gets two empty keys.
  if (!HasSuggestions()) {
    _nextImagesText->SetText(LocalizationManager::GetValue("all_pictures_finished"));
    _nextImagesText->SetAlignment(TextAnchor::MiddleCenter);
    return AnalyticsManager::WinScreenShow("", "");
  }
  _nextImagesText->SetText(LocalizationManager::GetValue("next_picture_text"));
  _crowded = crowded;
  FitTiles();
  Suggest(*_leftNextItem, _nextImages.Left);
  Suggest(*_rightNextItem, _nextImages.Right);
  AnalyticsManager::WinScreenShow(_nextImages.Left->Key, _nextImages.Right->Key);
}

void UIWinMenuBottomPart::Awake() { UISystem::WhenScreenResized(this, &UIWinMenuBottomPart::FitTiles); }

// Row height and tile width change together, which keeps the tiles square. At the low side the
// caption is 2 * 340 = 680 wide plus one gutter, the same as the tiles and the gap between them.
void UIWinMenuBottomPart::FitTiles() {
  const float side = _crowded || DisplayInfo::Check34Screen() ? kLowTileSide : kTileSide;
  Node(_tiles).Height(side);
  for (GameObject* place : _tiles->Owner().Children()) Node(*place).Width(side);
  // The caption begins where the tiles do.
  Node(_nextImagesText).Width(kTilesPerRow * side + (kTilesPerRow - 1) * Theme::kGutter);
}

void UIWinMenuBottomPart::ShowHintAnim() { _leftNextItem->ShowHintAnim(); }

void UIWinMenuBottomPart::SetInteractable(bool interactable) {
  _leftNextItem->SetActive(interactable);
  _rightNextItem->SetActive(interactable);
}

}  // namespace Kavento::Faceton
