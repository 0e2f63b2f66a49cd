/*
 * Adds a day label to the common picture tile and recolours it when its day is chosen.
 */
#include "engagement/daily/ui_daily_image_item.h"

#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {

void UIDailyImageItem::SetItem(const std::string& listType, const Item& item) {
  // The base call comes first, because DailyDate() below reads the tile's model.
  UIImageItem::SetItem(listType, item);
  _dayText->SetText(std::to_string(DailyDate().Day()));
}

void UIDailyImageItem::Select(DateTime date) {
  const bool isSelected = date == DailyDate();
  _dayTextBack->SetColor(isSelected ? Theme::kAccent : Theme::kCard);
  _dayText->SetColor(isSelected ? Theme::kCard : Theme::kInk);
}

UIDailyImageItem& BuildDailyTile(Node parent, float size) {
  constexpr float kRadius = 28;
  UIDailyImageItem& tile = BuildPictureTile<UIDailyImageItem>(parent, {.Size = size});
  tile._topBadges->Owner().SetActive(false);
  const Node rim =
      AddShape(tile.Container(), "DayLabel", Theme::kCard, kRadius, Theme::kCardShadow).Size(92).Left(16).Top(16);
  // Inset by 4, with the radius cut by 4 as well, so the rim stays even around the corners.
  tile._dayTextBack = AddShape(rim, "Back", Theme::kCard, kRadius - 4).Inset(4);
  tile._dayText = Theme::Label(rim, "Day", Theme::kButton.Center());
  return tile;
}

}  // namespace Kavento::Faceton
