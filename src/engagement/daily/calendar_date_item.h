#pragma once

#include "engine/core/date_time.h"
#include "engine/ui/builder.h"

namespace Kavento {
class Slider;
}  // namespace Kavento

namespace Kavento::Faceton {

/// One cell of the calendar: a day's number on a disc that shows the state of its picture.
class CalendarDateItem : public Component {
 public:
  /// `selected` is only a look, which an unlocked or started day takes while it is chosen.
  enum class States { unlocked, started, finished, locked, unavailable, selected };

  /// `percent`, from 0 to 1, fills the ring of a started picture.
  void SetData(DateTime date, States state, float percent);
  /// A cell before the month's first day shows nothing, and keeps its place.
  void SetBlank();
  void SetSelected(bool isSelected);

  DateTime ItemDate() const { return _itemDate; }
  States State() const { return _state; }

  /// Not raised for a day without a picture.
  Event<DateTime> EvClicked;

 private:
  friend CalendarDateItem& BuildCalendarDateItem(Node grid, std::string name);

  void OnDateItemClick();

  Handle<Image> _bg;
  Handle<Text> _date;
  Handle<Slider> _ring;
  Handle<GameObject> _lock;
  DateTime _itemDate;
  States _state = States::unavailable;
};

CalendarDateItem& BuildCalendarDateItem(Node grid, std::string name);

}  // namespace Kavento::Faceton
