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
  /// The pictures are newest first. Without any, only an empty calendar shows.
  void Initialize(const ImageMap& dailyImages);

  void Activate() override;
  void ScrollUp() override;

 private:
  friend UIDailyTabPage& BuildDailyTabPage(Node pages);

  void Awake() override;
  bool ShowPictures(const ImageMap& dailyImages);
  void CatchUpWithToday();
  void DisableList();
  void OnStatusChanged(bool status) override;
  void OnDateClicked(DateTime date, bool needMove);
  void OnListFinishedScrolling();

  Handle<CalendarController> _calendar;
  Handle<UIDailyList> _list;
  DateTime _shownDay;
  /// Until then the calendar's choice of today does not move the list, which starts at its top.
  bool _isInitialized = false;
};

UIDailyTabPage& BuildDailyTabPage(Node pages);

}  // namespace Kavento::Faceton
