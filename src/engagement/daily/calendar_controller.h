#pragma once

#include <vector>

#include "engagement/daily/calendar_date_item.h"
#include "engine/core/injected.h"
#include "engine/tween/tween.h"
#include "state/models/image_model.h"

namespace Kavento {
class SignalBus;
}  // namespace Kavento

namespace Kavento::Faceton {

class CalendarMedal;
class RuntimeGameConfig;
struct OnDeleteImageSignal;

/// The month above the daily pictures, with the state of each day's picture. It folds up to its title as the list is
/// scrolled. The week starts on Sunday.
class CalendarController : public Component {
 public:
  static constexpr int kDaysInWeek = 7;
  static constexpr int kTotalDateNum = 6 * kDaysInWeek;
  /// The height when it is folded up, that of the weekdays' row, and that of a week.
  static constexpr float kPaddingBottom = 136;
  static constexpr float kDaysHeight = 48;
  static constexpr float kWeekHeight = 120;

  /// The pictures are newest first.
  void SetData(const ImageMap& images);
  /// Turns to a month that the list was scrolled into.
  void SetDate(DateTime date);
  void OnDateItemClick(DateTime date, bool needMove);

  void Show(bool withAnimation) { SetClosed(false, withAnimation); }
  void Hide(bool withAnimation) { SetClosed(true, withAnimation); }
  /// `delta` is how far the list came back towards its top, where `containerPosition` is 0.
  void OnListScrolled(float delta, float containerPosition);

  float Height() const { return _height; }
  float VisibleHeight() const { return Transform().Size().y; }
  bool Opened() const { return !_closed; }

  /// With the full height, whenever that is worked out.
  Event<float> EvSizeChanged;
  /// A day was chosen, by a tap or with its month; and whether the list should go there.
  Event<DateTime, bool> EvClicked;

 private:
  friend CalendarController& BuildCalendar(Node parent);

  void Awake() override;
  void TurnMonth(int step);
  void OnDeleteImage(const OnDeleteImageSignal& signal);
  void CreateCalendar(bool fromScroll);
  bool FillDays(int blanks);
  CalendarDateItem::States StateOf(const ImageModel* image) const;
  void UpdateSize(int weeks);
  void SetClosed(bool closed, bool withAnimation);
  void SetVisibleHeight(float height);

  Injected<RuntimeGameConfig> _runtimeGameConfig;
  Injected<SignalBus> _signalBus;
  Handle<Button> _openCalendarButton;
  Handle<Button> _prevMonthButton;
  Handle<Button> _nextMonthButton;
  Handle<Text> _monthNumText;
  Handle<Text> _yearNumText;
  Handle<RectTransform> _body;
  Handle<CalendarMedal> _medal;
  std::vector<Handle<CalendarDateItem>> _dateItems;
  Tween _sizeTween;

  ImageMap _images;
  /// The first days of the month that shows, and of the oldest and the newest with a picture.
  DateTime _month;
  DateTime _minMonth;
  DateTime _maxMonth;
  float _height = kPaddingBottom;
  bool _closed = false;
};

/// A card as wide as the page within its margins. Pin it by its top.
CalendarController& BuildCalendar(Node parent);

}  // namespace Kavento::Faceton
