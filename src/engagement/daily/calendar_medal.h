#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/builder.h"

namespace Kavento::Faceton {

/// The medal of a month whose pictures are all finished. It takes the place of the calendar's days, and a tap swaps
/// the two.
class CalendarMedal : public Component {
 public:
  /// Shows the days again. A complete month keeps its colour and its button.
  void Reset(bool isMonthComplete);
  void ShowMedal(float waitTime);

 private:
  struct Star {
    Handle<RectTransform> Transform;
    float X = 0;
  };

  friend CalendarMedal& BuildCalendarMedal(Node body, Node days, Image& card, Button& toggle);

  void OnCompleteClick();
  void HideMedal();

  Handle<Image> _monthBG;
  Handle<RectTransform> _monthTr;
  Handle<CanvasGroup> _completedMonthTr;
  Handle<RectTransform> _medal;
  std::vector<Star> _stars;
  Handle<Button> _completeButton;
  Tween _sequence;
  bool _showMedal = false;
};

/// The medal lies over `days` in `body`, and tints `card`. `toggle` shows for a complete month.
CalendarMedal& BuildCalendarMedal(Node body, Node days, Image& card, Button& toggle);

}  // namespace Kavento::Faceton
