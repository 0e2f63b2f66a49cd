/*
 * BuildDailyMonthItem() makes the row and an empty label, and SetDate() then writes the month's
 * name and count into it.
 */
#include "engagement/daily/ui_daily_month_item.h"

#include "engagement/daily/daily_month.h"
#include "shell/localization/ui_localization_text.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {

void UIDailyMonthItem::SetDate(DateTime date, int finishedCount) {
  _date = date;
  // The second number is the length of the whole month, even while it still runs: 3 finished
  // pictures in February 2024 read (3/29).
  const std::string text = fmt::format("{} <color=#b1b2bb>({}/{})</color>", GetMonthName(date.Month()), finishedCount,
                                       DateTime::DaysInMonth(date.Year(), date.Month()));
  _label->SetText(UILocalizationText::ProcessText(text, LettersType::FIRST_UPPER));
}

UIDailyMonthItem& BuildDailyMonthItem(Node parent) {
  const Node row = AddNode(parent, "MonthHeading").Sides(Theme::kMargin).Height(UIDailyMonthItem::kHeight);
  UIDailyMonthItem& item = *row.Add<UIDailyMonthItem>();
  item._label = Theme::Label(row, "Label", Theme::kSection);
  return item;
}

}  // namespace Kavento::Faceton
