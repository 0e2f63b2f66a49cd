#pragma once

#include "engine/core/date_time.h"
#include "engine/ui/builder.h"

namespace Kavento::Faceton {

/// The heading of one month in the list of daily pictures, with the count of those that are finished.
class UIDailyMonthItem : public Component {
 public:
  static constexpr float kHeight = 116;

  void SetDate(DateTime date, int finishedCount);
  DateTime Date() const { return _date; }

 private:
  friend UIDailyMonthItem& BuildDailyMonthItem(Node parent);

  Handle<Text> _label;
  DateTime _date;
};

UIDailyMonthItem& BuildDailyMonthItem(Node parent);

}  // namespace Kavento::Faceton
