/*
 * Paints one day cell from its state and reports taps on it. SetData or SetBlank stores the date
 * and state, and SetSelected paints from the stored state, so the choice can move between cells
 * without losing what lies under it.
 */
#include "engagement/daily/calendar_date_item.h"

#include "engine/ui/slider.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

using States = CalendarDateItem::States;

struct StateParams {
  Brush Fill;
  Color Ink;
};

StateParams ParamsOf(States state) {
  switch (state) {
    case States::unlocked:
      return {Color::Hex(0xF0EFF7), Theme::kInk};
    case States::started:
      return {Theme::kCard, Theme::kInk};
    case States::finished:
      return {Theme::kDoneTint, Color::Hex(0x0F7A54)};
    case States::locked:
      return {Theme::kRewardTint, Color::Hex(0x8A4B00)};
    case States::selected:
      return {Theme::kPrimaryGradient, Theme::kCard};
    default:
      return {Color::Clear(), Theme::kDisabled};
  }
}

}  // namespace

void CalendarDateItem::SetData(DateTime date, States state, float percent) {
  _itemDate = date;
  _state = state;
  _bg->Owner().SetActive(true);
  _date->SetText(std::to_string(date.Day()));
  _date->SetFont(state == States::unavailable ? FontWeight::SemiBold : FontWeight::ExtraBold);
  _ring->Owner().SetActive(state == States::started);
  _ring->SetValue(percent);
  _lock->SetActive(state == States::locked);
  // Painting comes last, as it reads `_state`; it also clears a choice left from the previous
  // month.
  SetSelected(false);
}

// Hides the disc, not the cell, and with the disc its ring, number and lock. The unavailable state
// also keeps taps on the cell quiet.
void CalendarDateItem::SetBlank() {
  _itemDate = {};
  _state = States::unavailable;
  _bg->Owner().SetActive(false);
}

void CalendarDateItem::SetSelected(bool isSelected) {
  // A finished, locked or unavailable day keeps its own look even when chosen.
  const bool showsSelected = isSelected && (_state == States::unlocked || _state == States::started);
  const StateParams params = ParamsOf(showsSelected ? States::selected : _state);
  _bg->SetBrush(params.Fill);
  // An empty shadow removes the one set by an earlier choice.
  _bg->SetShadow(showsSelected ? Shadow{{0, -6}, 18, Theme::kAccent.WithAlpha(0.3f)} : Shadow{});
  _date->SetColor(params.Ink);
  _ring->FillImage->SetColor(showsSelected ? Theme::kInk : Theme::kAccent);
}

void CalendarDateItem::OnDateItemClick() {
  if (_state != States::unavailable) EvClicked.Raise(DateTime(_itemDate));
}

CalendarDateItem& BuildCalendarDateItem(Node grid, std::string name) {
  const Widget<CalendarDateItem> cell = AddNode(grid, std::move(name)).Add<CalendarDateItem>();
  cell.Ensure<Graphic>();
  Theme::Pressable(cell)->OnClick.Subscribe(&*cell, &CalendarDateItem::OnDateItemClick);
  cell->_bg = AddShape(cell, "Disc", Theme::kCard, Image::kRound).Size(96);
  cell->_ring = Theme::Ring(cell->_bg, "Ring", 9);
  cell->_date = Theme::Label(cell->_bg, "Day", Theme::kBody.Center());
  const Node lock = AddShape(cell->_bg, "Lock", Theme::kRewardGradient, Image::kRound).Size(42).Right(-8).Bottom(-6);
  AddIcon(lock, "Icon", "lock-fill", Theme::kInk).Size(24);
  cell->_lock = lock;
  return *cell;
}

}  // namespace Kavento::Faceton
