/*
 * Shows one month of daily pictures as a grid of day cells, and shares its height with the
 * scrolling list. Changes of month go through CreateCalendar, which fills the cells, settles the
 * medal, the height and the turn buttons, and last chooses a day, which raises EvClicked. Folding
 * runs beside that: `_closed` and `_height` hold the fold state and the full height, while the
 * height in view is read back from the transform.
 */
#include "engagement/daily/calendar_controller.h"

#include <array>

#include "engagement/daily/calendar_medal.h"
#include "engagement/daily/daily_month.h"
#include "engine/core/signal_bus.h"
#include "shell/signals/image_list_signals.h"
#include "state/runtime_game_config.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

using States = CalendarDateItem::States;

constexpr int kLongestMonth = 31;
constexpr float kMedalWaitTime = 0.6f;
/// A folded calendar unfolds when the list is within this share of the fold from its top.
constexpr float kReopenShare = 0.9f;
constexpr float kFoldTolerance = 5;

}  // namespace

void CalendarController::SetData(const ImageMap& images) {
  if (images.empty()) return;
  _images = images;
  _minMonth = FirstOfMonth(images.back().second->DailyDate());
  _maxMonth = FirstOfMonth(images.front().second->DailyDate());
  CreateCalendar(false);
  Show(false);
}

void CalendarController::SetDate(DateTime date) {
  _month = FirstOfMonth(date);
  CreateCalendar(true);
}

void CalendarController::OnDateItemClick(DateTime date, bool needMove) {
  EvClicked.Raise(date, needMove);
  for (const auto& item : _dateItems) item->SetSelected(item->ItemDate() == date);
}

void CalendarController::OnListScrolled(float delta, float containerPosition) {
  float height = _height;
  if (_closed) {
    // Folded, it opens again only as the list comes back near its top.
    if (containerPosition < -0.01f || containerPosition >= kReopenShare * (_height - kPaddingBottom)) return;
    // With `_height` at 784 it opens again below 0.9 * (784 - 136) = 583.2, and with the list at
    // 300 it comes back 484 high.
    height = std::clamp(_height - containerPosition, kPaddingBottom, _height);
  } else if (containerPosition > 0) {
    height = std::clamp(VisibleHeight() + delta, kPaddingBottom, _height);
    if (height <= kPaddingBottom + kFoldTolerance) return Hide(false);
  }
  // Show goes first because it sets the full height and stops a running tween; the height worked
  // out above then replaces that.
  Show(false);
  SetVisibleHeight(height);
}

void CalendarController::Awake() {
  _openCalendarButton->OnClick.Subscribe(this, [this] { Show(true); });
  _prevMonthButton->OnClick.Subscribe(this, [this] { TurnMonth(-1); });
  _nextMonthButton->OnClick.Subscribe(this, [this] { TurnMonth(1); });
  for (const auto& item : _dateItems)
    item->EvClicked.Subscribe(this, [this](DateTime date) { OnDateItemClick(date, true); });
  _signalBus->Subscribe<OnDeleteImageSignal>(this, &CalendarController::OnDeleteImage);

  _month = _minMonth = _maxMonth = FirstOfMonth(DateTime::Now());
  CreateCalendar(false);
  Show(false);
}

// The range is not checked here: CreateCalendar hides the button that would leave it.
void CalendarController::TurnMonth(int step) {
  _month = _month.AddMonths(step);
  CreateCalendar(false);
}

void CalendarController::OnDeleteImage(const OnDeleteImageSignal& signal) {
  // A rebuild rereads the picture's state. It also puts the choice back on today or the first of
  // the month.
  if (_images.contains(signal.ImageId)) CreateCalendar(false);
}

void CalendarController::CreateCalendar(bool fromScroll) {
  const int blanks = static_cast<int>(_month.WeekDay());
  const bool isComplete = FillDays(blanks);
  // A month reached by scrolling keeps its days in view; otherwise a complete one gives way to its
  // medal after the wait.
  _medal->Reset(isComplete && fromScroll);
  if (isComplete && !fromScroll) _medal->ShowMedal(kMedalWaitTime);
  // Rounds up to whole weeks: 3 blanks and 31 days give 40 / 7 = 5.
  UpdateSize((blanks + DateTime::DaysInMonth(_month.Year(), _month.Month()) + kDaysInWeek - 1) / kDaysInWeek);

  _monthNumText->SetText(GetMonthName(_month.Month()));
  _yearNumText->SetText(std::to_string(_month.Year()));
  _prevMonthButton->Owner().SetActive(_month > _minMonth);
  _nextMonthButton->Owner().SetActive(_month < _maxMonth);
  // The cells must hold their dates by now, as the choice is matched against them. After a scroll
  // the list is not asked to move, which would pull it from under the player.
  OnDateItemClick(IsSameMonth(_month, DateTime::Now()) ? DateTime::Today() : _month, !fromScroll);
}

/// True when the month is complete, which a locked day does not prevent.
bool CalendarController::FillDays(int blanks) {
  std::array<const ImageModel*, kLongestMonth + 1> monthImages{};
  for (const auto& [key, image] : _images) {
    if (const DateTime date = image->DailyDate(); IsSameMonth(date, _month)) monthImages[date.Day()] = image.get();
  }

  const int days = DateTime::DaysInMonth(_month.Year(), _month.Month());
  bool isComplete = true;
  // With 3 blanks the first cells count -2, -1 and 0, and the fourth is day 1. Cells past the last
  // day are switched off, which the blanks are not.
  for (int day = -blanks; const auto& item : _dateItems) {
    item->Owner().SetActive(++day <= days);
    if (day < 1 || day > days) {
      item->SetBlank();
      continue;
    }
    const ImageModel* const image = monthImages[day];
    const States state = StateOf(image);
    item->SetData(_month.AddDays(day - 1), state, image ? _runtimeGameConfig->ImageCompletePercent(image->Key) : 0);
    isComplete &= state == States::finished || state == States::locked;
  }
  return isComplete;
}

// Premium is tested first, so such a picture shows as locked whatever its progress.
States CalendarController::StateOf(const ImageModel* image) const {
  if (!image) return States::unavailable;
  if (image->Premium) return States::locked;
  if (_runtimeGameConfig->IsImageInCompleted(image->Key)) return States::finished;
  return _runtimeGameConfig->IsImageInprogress(image->Key) ? States::started : States::unlocked;
}

void CalendarController::UpdateSize(int weeks) {
  // Read before `_height` changes. An unfinished unfolding counts as unfolded; a partly folded
  // card keeps its height unless the new month is shorter than that.
  const bool wasUnfolded = !_closed && (VisibleHeight() >= _height || _sizeTween);
  _height = kPaddingBottom + kDaysHeight + kWeekHeight * static_cast<float>(weeks);
  Node(_body).Height(_height - kPaddingBottom);
  if (wasUnfolded || VisibleHeight() > _height) Show(false);
  EvSizeChanged.Raise(float{_height});
}

void CalendarController::SetClosed(bool closed, bool withAnimation) {
  _closed = closed;
  _openCalendarButton->Owner().SetActive(closed);
  _sizeTween.Kill();
  const float height = closed ? kPaddingBottom : _height;
  if (!withAnimation) return SetVisibleHeight(height);
  _sizeTween = Tween::FromTo(this, VisibleHeight(), height, Theme::kPageTime, [this](float now) {
                 SetVisibleHeight(now);
               }).SetEase(Theme::kEase);
}

void CalendarController::SetVisibleHeight(float height) { Node(*this).Height(height); }

}  // namespace Kavento::Faceton
