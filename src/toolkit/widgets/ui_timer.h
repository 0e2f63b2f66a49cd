#pragma once

#include "engine/core/date_time.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "toolkit/theme/theme.h"

namespace Kavento::Faceton {

/// Counts down on a label, in the two largest units that are left: "03d 14h".
class UITimer : public Component {
 public:
  explicit UITimer(Handle<Text> time) : _time(std::move(time)) {}

  /// `finishTime` is local. A hidden timer starts once it shows; one that is hidden while it counts stops.
  void StartTimer(DateTime finishTime, Action<> onTimerEnd = {});
  void StopTimer();

 private:
  void OnEnable() override;
  Routine CountDown();

  Handle<Text> _time;
  RoutineHandle _coTimer;
  DateTime _finishTime;
  Action<> _onTimerEnd;
  bool _needStart = false;
};

/// A clock icon and the countdown, in a row that fits them.
Widget<UITimer> AddTimer(Node parent, std::string name, const Theme::Type& type = Theme::kCaption);

}  // namespace Kavento::Faceton
