/*
 * Shows the time left until a finish time and calls back once it has passed. A routine reads the
 * remaining time afresh on every pass, so waits that run long do not add up to an error. If the
 * object is inactive at the start, OnEnable launches the countdown later.
 */
#include "toolkit/widgets/ui_timer.h"

#include "shell/localization/localization_manager.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

struct Reading {
  std::string Text;
  // How long the text may stand before the next reading: coarser units are read less often.
  double SecondsToNext;
};

std::string Field(int value, LocalizationKey unit) {
  return fmt::format("{:02}{}", value, LocalizationManager::GetValue(unit));
}

std::optional<Reading> Read(TimeSpan left) {
  using enum LocalizationKey;
  if (left.Days() > 0)
    return Reading{Field(left.Days(), time_short_days) + " " + Field(left.Hours(), time_short_hours), 60};
  if (left.Hours() > 0) {
    return Reading{Field(left.Hours(), time_short_hours) + " " + Field(left.Minutes(), time_short_minutes), 10};
  }
  // A finish time in the past also ends here, as its span is negative.
  if (left.TotalSeconds() < 1) return {};
  return Reading{Field(left.Minutes(), time_short_minutes) + " " + Field(left.Seconds(), time_short_seconds), 1};
}

}  // namespace

void UITimer::StartTimer(DateTime finishTime, Action<> onTimerEnd) {
  StopTimer();
  _finishTime = finishTime;
  _onTimerEnd = std::move(onTimerEnd);
  _needStart = !Owner().ActiveInHierarchy();
  if (!_needStart) _coTimer = StartRoutine(CountDown());
}

void UITimer::StopTimer() {
  _coTimer.Stop();
  _needStart = false;
}

void UITimer::OnEnable() {
  if (_needStart) StartTimer(_finishTime, _onTimerEnd);
}

Routine UITimer::CountDown() {
  while (const std::optional<Reading> reading = Read(_finishTime - DateTime::Now())) {
    _time->SetText(reading->Text);
    co_await Seconds(reading->SecondsToNext);
  }
  // Less than a second was left when the loop ended, so this wait carries the routine past the
  // finish time.
  co_await Seconds(1);
  // Emptied before the call, so the same callback is not kept for a second run.
  if (const Action<> onTimerEnd = std::exchange(_onTimerEnd, {})) onTimerEnd();
}

Widget<UITimer> AddTimer(Node parent, std::string name, const Theme::Type& type) {
  const Node row = AddRow(parent, std::move(name), {.Spacing = type.Size / 3}).Fit();
  AddIcon(row, "Icon", "clock", type.Ink).Size(type.Size);
  const Widget<Text> label = Theme::Label(row, "Time", type);
  label->SetWrap(false);
  return row.Add<UITimer>(*label);
}

}  // namespace Kavento::Faceton
