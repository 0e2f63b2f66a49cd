/*
 * Builds the calendar's node tree and hands its widgets to the controller: a title row that stays
 * in view, and under it a clipped fold holding the weekdays, the day cells and the medal. Folding
 * only changes the card's height, so the fold follows the card while its body stays pinned to the
 * top.
 */
#include "engagement/daily/calendar_controller.h"
#include "engagement/daily/calendar_medal.h"
#include "shell/localization/ui_localization_text.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

using Calendar = CalendarController;

constexpr float kTitleHeight = 120;
constexpr float kCellWidth = 136;

Widget<Button> AddIconButton(Node parent, std::string name, std::string icon, Color color, float iconSize) {
  const Node area = AddHitArea(parent, std::move(name)).Size(Theme::kMinTapSize);
  AddIcon(area, "Icon", std::move(icon), color).Size(iconSize);
  return Theme::Pressable(area);
}

// Key day_0 heads the first column, where the controller puts a date whose WeekDay() is 0.
void AddWeekdays(Node days) {
  const Node row = AddRow(days, "Weekdays", {.Along = Align::Center}).Height(Calendar::kDaysHeight).Top();
  for (int day = 0; day < Calendar::kDaysInWeek; ++day) {
    Localized(Theme::Label(row, "Weekday", Theme::kCaption.Center()), fmt::format("day_{}", day)).Width(kCellWidth);
  }
}

}  // namespace

CalendarController& BuildCalendar(Node parent) {
  Widget<Image> card = Theme::Card(parent, "Calendar").Sides(Theme::kMargin).Height(Calendar::kPaddingBottom);
  Calendar& calendar = *card.Add<Calendar>();

  const Node title = AddRow(card, "Title", {.Spacing = 14, .Along = Align::Center}).Height(kTitleHeight).Top(8);
  calendar._openCalendarButton = AddButton(title, "OpenCalendar").Floating().Sides(kCellWidth);
  AddIcon(calendar._openCalendarButton, "Icon", "chevron-compact-down", Theme::kDisabled).Size(52).Bottom(-14);
  calendar._monthNumText = Theme::Label(title, "Month", Theme::kSection);
  calendar._yearNumText = Theme::Label(title, "Year", Theme::kSection.With(FontWeight::SemiBold).In(Theme::kSecondary));
  const Widget<Button> toggle = AddIconButton(title, "MedalButton", "award-fill", Theme::kReward, 56).Width(72);
  calendar._prevMonthButton =
      AddIconButton(title, "PreviousMonth", "chevron-left", Theme::kInk, 44).Floating().Left(24);
  calendar._nextMonthButton = AddIconButton(title, "NextMonth", "chevron-right", Theme::kInk, 44).Floating().Right(24);

  // The fold ends 136 - 120 = 16 above the card's lower edge, so at the folded height nothing of
  // it is left.
  const Node fold = AddNode(card, "Fold").Top(kTitleHeight).Bottom(Calendar::kPaddingBottom - kTitleHeight).Clipped();
  // Has no height until the controller's UpdateSize gives it that of the month's weeks.
  calendar._body = AddNode(fold, "Body").Height(0).Top();
  const Node days = AddNode(calendar._body, "Days");
  AddWeekdays(days);
  const Node grid = AddNode(days, "Grid")
                        .Top(Calendar::kDaysHeight)
                        .Grid({.Columns = Calendar::kDaysInWeek, .CellSize = {kCellWidth, Calendar::kWeekHeight}});
  // Six weeks cover the worst case: 6 blanks and 31 days need 37 cells, and five weeks have 35.
  for (int cell = 1; cell <= Calendar::kTotalDateNum; ++cell) {
    calendar._dateItems.push_back(BuildCalendarDateItem(grid, fmt::format("Item{}", cell)));
  }
  calendar._medal = BuildCalendarMedal(calendar._body, days, *card, *toggle);
  return calendar;
}

}  // namespace Kavento::Faceton
