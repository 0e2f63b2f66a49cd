#pragma once

#include <optional>
#include <vector>

#include "engine/tween/tween.h"
#include "library_ui/lists/list_shape.h"
#include "library_ui/lists/ui_image_list.h"

namespace Kavento::Faceton {

class UIDailyMonthItem;

/// The daily pictures, newest first, under a heading for each month. It leaves room above itself for the calendar.
/// Positions are how far the content is scrolled, from 0 at the top.
class UIDailyList : public UIImageList {
 public:
  /// `rows` is its own object, in the content of `scrollRect`.
  UIDailyList(Node rows, ScrollRect& scrollRect);

  /// False when the catalogue has none of them.
  bool SetImagesList(const ImageMap& images);
  /// Marks the picture of that date.
  void SelectItem(DateTime date);
  /// Also scrolls to it, as ScrollToDate() does.
  void MoveToDate(DateTime date);
  /// To the picture of that date, if there is one, leaving the mark where it is; a list that is hidden does so when it
  /// shows.
  void ScrollToDate(DateTime date);
  /// Scrolls on by `delta`, which the calendar follows as it does a drag.
  void MoveDelta(float delta);
  void ScrollUp();
  /// Makes room for a calendar of that height. Unless the list is at its top, the pictures stay where they are.
  void UpdateTopPadding(float calendarHeight);
  float ContentPosition() const;

  /// How far it came back towards its top, and its position. On the way to a date, the first is 0.
  Event<float, float> EvScrolled;
  /// A drag, a fling or a turn of the wheel has slowed down, with no finger on the list. It comes each frame until
  /// the list is still, but not while it springs back to its top.
  Event<> EvFinishedScrolling;
  Event<DateTime> EvNewMonthScrolled;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  /// A list of another shape is made again, at the selected date unless it was at its top.
  void FitToScreen();
  UIImageItem& CreateItem(const UIImageItem::Item& item) override;
  void UpdateOcclusionView() override;
  void AddMonth(DateTime date);
  void UpdateHeight();
  void MoveToItem(const std::string& key);
  void MoveTo(float position);
  void EndMove();
  void SetContentPosition(float position);
  void SetItemsActive(bool active);
  Routine CoUpdateTopPadding(float padding);
  void OnScroll();
  void ReportMonth();
  Routine CoWaitForRest();

  ListShape _shape = ListShape::ForDevice();
  Handle<ScrollRect> _scrollRect;
  ImageMap _images;
  std::vector<Handle<UIDailyMonthItem>> _months;
  /// The month that was reported last.
  Handle<UIDailyMonthItem> _currentMonth;
  DateTime _selectedDate;
  std::optional<DateTime> _scrollToDate;

  /// Below the top of the rows: where the last month's tiles begin, and where all that was placed ends.
  float _monthTop = 0;
  float _rowsHeight = 0;
  int _currentMonthItemId = 0;
  float _topPadding = 0;
  RoutineHandle _paddingUpdate;

  Tween _move;
  bool _isMovingToDate = false;
  float _prevPosition = 0;
  RoutineHandle _restWatcher;
};

}  // namespace Kavento::Faceton
