/*
 * Swaps the calendar's days for the medal of a complete month, and back. Reset puts everything at
 * once into the state with the days in view, while ShowMedal and HideMedal animate between the
 * two. `_sequence` holds the running animation, and `_showMedal` tells which side is showing or on
 * its way.
 */
#include "engagement/daily/calendar_medal.h"

#include "engine/tween/transform_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "shell/localization/ui_localization_text.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

constexpr Color kIncompleteMonthColor = Theme::kCard;
constexpr Color kCompleteMonthColor = Color::Hex(0xFFF6E4);
constexpr float kRestingScale = 0.6f;
constexpr float kMedalDelay = 0.2f;
constexpr float kShowTime = 0.4f;
constexpr float kDaysShrinkTime = 0.6f;
constexpr float kHideTime = 0.3f;

}  // namespace

void CalendarMedal::Reset(bool isMonthComplete) {
  // Stopped first, or a running animation would write over the values set below.
  _sequence.Kill();
  _showMedal = false;
  _monthBG->SetColor(isMonthComplete ? kCompleteMonthColor : kIncompleteMonthColor);
  _monthTr->SetLocalScale(1);
  _medal->SetLocalScale(kRestingScale);
  _completedMonthTr->SetAlpha(0);
  _completedMonthTr->BlocksRaycasts = false;
  _completeButton->Owner().SetActive(isMonthComplete);
}

// With a wait of 0.6 the days shrink from 0.6 to 1.2 seconds, and the medal, stars and tint come
// in from 0.8 to 1.2.
void CalendarMedal::ShowMedal(float waitTime) {
  _showMedal = true;
  _completeButton->Owner().SetActive(true);
  const Sequence sequence = Sequence(this)
                                .AppendInterval(waitTime + kMedalDelay)
                                .Append(TweenFade(*_completedMonthTr, 1, kShowTime))
                                .Join(TweenScale(*_medal, 1, kShowTime).SetEase(Ease::OutBounce))
                                .Join(TweenColor(*_monthBG, kCompleteMonthColor, kShowTime));
  for (const Star& star : _stars) {
    // Each star starts at the middle and spreads to its own side; its height is kept.
    star.Transform->SetAnchoredPosition({0, star.Transform->AnchoredPosition().y});
    sequence.Join(TweenAnchoredX(*star.Transform, star.X, kShowTime).SetEase(Ease::InOutQuad));
  }
  _sequence =
      sequence.Insert(waitTime, TweenScale(*_monthTr, 0, kDaysShrinkTime).SetEase(Ease::InOutQuad)).OnComplete([this] {
        // Only now does the medal take taps, so none lands on it while it is still coming in.
        _completedMonthTr->BlocksRaycasts = true;
      });
}

void CalendarMedal::OnCompleteClick() {
  // Taps are ignored until the animation ends, its opening wait included.
  if (_sequence) return;
  if (_showMedal) return HideMedal();
  ShowMedal(0);
}

// The card's tint and the button are left alone, as the month is still complete.
void CalendarMedal::HideMedal() {
  _showMedal = false;
  _completedMonthTr->BlocksRaycasts = false;
  const Sequence sequence = Sequence(this)
                                .Append(TweenFade(*_completedMonthTr, 0, kHideTime))
                                .Join(TweenScale(*_medal, kRestingScale, kHideTime).SetEase(Ease::InOutQuad))
                                .Join(TweenScale(*_monthTr, 1, kHideTime).SetEase(Ease::InOutQuad));
  for (const Star& star : _stars) sequence.Join(TweenAnchoredX(*star.Transform, 0, kHideTime).SetEase(Ease::InOutQuad));
  _sequence = sequence;
}

CalendarMedal& BuildCalendarMedal(Node body, Node days, Image& card, Button& toggle) {
  const Widget<CalendarMedal> area = AddHitArea(body, "Medal").Add<CalendarMedal>();
  area->_monthBG = card;
  area->_monthTr = days;
  area->_completedMonthTr = area.Ensure<CanvasGroup>();
  area->_completeButton = toggle;
  toggle.OnClick.Subscribe(&*area, &CalendarMedal::OnCompleteClick);
  area.Add<Button>()->OnClick.Subscribe(&*area, &CalendarMedal::OnCompleteClick);

  constexpr Vec3 kStarPlacesAndSizes[] = {{230, 130, 84}, {320, 20, 60}, {236, -70, 44}};
  for (const Vec3& star : kStarPlacesAndSizes) {
    // Each entry makes a mirrored pair: {230, 130, 84} gives stars of size 84 at -230 and 230.
    for (const float x : {-star.x, star.x}) {
      area->_stars.push_back({AddIcon(area, "Star", "star-fill", Theme::kReward).Size(star.z).Shift(x, star.y), x});
    }
  }
  area->_medal = Theme::Gem(area, "Gem", Theme::kGemGold, "award-fill").Size(340).Shift(0, 50);
  Localized(Theme::Label(area, "Caption", Theme::kSection.Center()), "daily_month_completed").Height(72).Shift(0, -190);
  return *area;
}

}  // namespace Kavento::Faceton
