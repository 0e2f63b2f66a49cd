#pragma once

#include "engine/core/date_time.h"
#include "library_ui/tabs/ui_main_tab_page.h"
#include "state/models/image_model.h"

namespace Kavento::Faceton {

class CalendarController;
class UIDailyList;

/// The tab of the daily pictures: a calendar over a list, each following the other.
class UIDailyTabPage : public UIMainTabPage {
 public:
  /// The pictures are newest first.
  void Initialize(const ImageMap& dailyImages);
  /// For a catalogue without daily pictures.
  void DisableList();

  void Activate() override;
  void ScrollUp() override;

 private:
  friend UIDailyTabPage& BuildDailyTabPage(Node pages);

  void Awake() override;
  void OnStatusChanged(bool status) override;
  void OnCalendarSizeUpdated(float size);
  void OnDateClicked(DateTime date, bool needMove);
  void OnListFinishedScrolling();

  Handle<CalendarController> _calendar;
  Handle<UIDailyList> _list;
};

UIDailyTabPage& BuildDailyTabPage(Node pages);

}  // namespace Kavento::Faceton
