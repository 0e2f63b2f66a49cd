/*
 * Plays through the daily page as a player would and checks what shows: the calendar, the list of
 * tiles beneath it, the tab's mark, the daily reward and the planned reminders. The tests set the
 * clock first, then launch or reopen the menu, because locked days, marks and rewards follow from
 * local time. The fixture finds calendar cells by day number and tiles by the picture of a date,
 * and most scrolling tests end in one check that a tile lies directly beneath the calendar.
 * Calendar and list drive each other, so tests work from both sides: taps on days must move the
 * list, and drags, wheel turns and scrolling must fold the calendar or change its month.
 */
#include "ads/ads_manager.h"
#include "engagement/daily/calendar_controller.h"
#include "engagement/daily/ui_daily_list.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "platform/desktop/phone/notification_center.h"
#include "state/runtime_game_config.h"
#include "support/game/easel.h"
#include "support/game/engagement_steps.h"
#include "support/game/menu_steps.h"
#include "toolkit/theme/theme.h"

namespace Kavento::Faceton {
namespace {

using namespace testing;
using GameEnums::MainMenuTabs;
using GameEnums::RemoteConfigs;
using States = CalendarDateItem::States;

class DailyJourney : public GameTest {
 protected:
  DailyJourney() {
    // Ads stay off here; BackFromADailyPictureJourney turns them on again before its launch, since
    // it needs a video.
    localSettings->AdFill = false;
    SkipAchievementIntroductions();
  }

  void LaunchToDaily() {
    LaunchToLibrary(*this);
    OpenTab(*this, MainMenuTabs::Daily);
  }

  // The clock is set before the menu is rebuilt, so that the new menu already shows the new day.
  void ReopenAt(DateTime localTime) {
    SetLocalTime(*this, localTime);
    ReopenMainMenu(*this);
    WaitForLibrary(*this);
  }

  // Looks at the day number alone, so the cell found belongs to whichever month is showing. Cells
  // without a date hold a default DateTime and are ruled out first, or its day number could match.
  static Target Day(int day) {
    return Target::Of<CalendarDateItem>(
        [day](auto& cell) { return cell.ItemDate() != DateTime() && cell.ItemDate().Day() == day; });
  }

  // Waits for the cell to appear, so the calendar has to show the month of that day or the wait
  // fails.
  States StateOf(int day) { return player.WaitFor(Day(day)).GetComponent<CalendarDateItem>()->State(); }
  std::string Month() { return player.TextOf("Calendar/Title"); }
  CalendarController& Calendar() { return player.WaitFor<CalendarController>(); }
  // Limited to the daily page, because the same picture may have a tile elsewhere in the menu.
  Target Tile(DateTime date) { return TileOf(DailyPictureOf(*this, date)).In("DailyPage"); }

  /// The days among `days`, the calendar's or those of the tiles in view, that look chosen.
  static std::vector<int> MarkedDays(const Target& days) {
    // A day looks chosen when its number is drawn in Theme::kCard, so the colour alone decides.
    // The text must begin with a number, or std::stoi throws.
    std::vector<int> marked;
    for (const GameObject* day : days.Matches()) {
      const Text& text = *day->GetComponent<Text>();
      if (text.GetColor() == Theme::kCard) marked.push_back(std::stoi(text.GetText()));
    }
    return marked;
  }

  /// The tile lies in the first row below the calendar.
  void ExpectScrolledTo(DateTime date) {
    // The wait lets the list come to rest. World y grows upwards, so the gap runs from the
    // calendar's lower edge down to the tile's upper edge. A tile in the second row would lie at
    // least a whole tile's height lower and fail the limit of half a height.
    player.Wait(1);
    const Rect tile = player.WaitFor(Tile(date)).Transform().WorldRect();
    const float gap = Calendar().Transform().WorldRect().min.y - tile.max.y;
    EXPECT_THAT(gap, AllOf(Gt(0), Lt(tile.Height() / 2))) << date.ToString();
  }
};

TEST_F(DailyJourney, TomorrowIsLockedUntilMidnightWhereverThePlayerIs) {
  SetLocalTime(*this, DateTime(2026, 6, 16, 23, 55));
  LaunchToDaily();
  EXPECT_THAT((std::array{StateOf(16), StateOf(17), StateOf(18)}),
              ElementsAre(States::unlocked, States::locked, States::unavailable));
  EXPECT_TRUE(player.Sees(Target("Locked").In(Tile({2026, 6, 17}))));

  // Midnight passes with the page open and nothing reopened. The page has to notice by itself,
  // unlock the 17th, offer the 18th as the new locked day and scroll to it.
  SetLocalTime(*this, DateTime(2026, 6, 17, 0, 1));
  player.Wait(2);
  ExpectScrolledTo({2026, 6, 18});
  WaitForPreviews(*this);
  EXPECT_THAT((std::array{StateOf(17), StateOf(18)}), ElementsAre(States::unlocked, States::locked));
  EXPECT_FALSE(player.Sees(Target("Locked").In(Tile({2026, 6, 17}))));
  EXPECT_EQ(player.TextOf("DailyTab/Selected"), "17");

  // Only the offset changes here. The local day falls back to the 16th, so the 17th is locked
  // again and the 18th is out of reach.
  clock.SetUtcOffset(TimeSpan::FromHours(-8));
  player.Wait(2);
  EXPECT_THAT((std::array{StateOf(17), StateOf(18)}), ElementsAre(States::locked, States::unavailable));
}

TEST_F(DailyJourney, AMonthEndsWithoutATomorrowAndTheNextGetsItsPage) {
  SetLocalTime(*this, DateTime(2026, 5, 31, 20));
  LaunchToDaily();
  EXPECT_EQ(Month(), "May 2026");
  // 1 May 2026 is a Friday. With weeks that begin on Sunday, five empty cells come before it, and
  // 5 + 31 = 36 cells need a sixth row.
  EXPECT_EQ(Calendar().Height(), 904) << "six weeks";
  // Tomorrow is 1 June, so May has no locked tile and June has no page yet. May is also the
  // earliest month here, which leaves no button on either side.
  EXPECT_FALSE(player.Sees("NextMonth") || player.Sees("PreviousMonth") || player.Sees("DailyPage/Locked"));

  OpenTab(*this, MainMenuTabs::Library);
  SetLocalTime(*this, DateTime(2026, 6, 1, 8));
  // The month changes while another tab is open, so the daily page must already be up to date when
  // it is next shown.
  player.Wait(2);
  OpenTab(*this, MainMenuTabs::Daily);
  EXPECT_EQ(Month(), "June 2026");
  EXPECT_EQ(StateOf(2), States::locked);
  EXPECT_TRUE(player.Sees("PreviousMonth"));
  player.Tap(Tile({2026, 6, 1}));
  WaitForScene(GameEnums::Scenes::Viewer);
}

TEST_F(DailyJourney, ALeapYearHasATwentyNinthOfFebruary) {
  LaunchToDaily();
  // Redates the pictures of 1 to 29 May to the same days of February 2028. Each is looked up by
  // its May date, which the earlier changes leave alone. The launch comes first because the
  // catalogue must be loaded, and the menu is reopened afterwards to show the new dates.
  for (int day = 1; day <= 29; ++day) {
    state->Images()->GetImage(DailyPictureOf(*this, {2026, 5, day}))->dailyDate = fmt::format("2028-02-{:02}", day);
  }
  ReopenAt({2028, 2, 28, 12});
  EXPECT_EQ(Month(), "February 2028");
  EXPECT_EQ(StateOf(29), States::locked);
  EXPECT_FALSE(player.Sees(Day(30)));
  // 29 February 2028 is a Tuesday, so its cell must stand exactly beneath that weekday's heading.
  EXPECT_EQ(player.CenterOf(Day(29)).x, player.CenterOf(Target::WithText("Tue")).x);
  EXPECT_THAT(player.TextOf("MonthHeading"), HasSubstr("(0/29)"));
}

TEST_F(DailyJourney, TheListFollowsTheCalendarAndComesBackToThePictureJustColoured) {
  MakeReturningPlayer(*this);
  LaunchToDaily();
  player.Tap(Day(3));
  ExpectScrolledTo({2026, 6, 3});
  player.Tap("PreviousMonth");
  player.Tap(Day(12));
  ExpectScrolledTo({2026, 5, 12});

  player.Tap(Tile({2026, 5, 12}));
  Easel easel(*this);
  easel.WaitForPicture();
  easel.FillColor(easel.ColorNumbered(1));
  easel.Leave();
  WaitForLibrary(*this);
  EXPECT_EQ(Month(), "May 2026");
  EXPECT_EQ(StateOf(12), States::started);
  ExpectScrolledTo({2026, 5, 12});

  // Tapping the tab while its page is open leads back from May to the newest tile, tomorrow's
  // locked picture of 19 June.
  player.Tap("DailyTab");
  ExpectScrolledTo({2026, 6, 19});
  EXPECT_EQ(Month(), "June 2026");
}

struct PictureOpened {
  /// Then the colouring screen leads back to the daily page, and else to the library.
  bool IsReturningPlayer;
  DateTime Picture;
  /// Today in the month of today, and the 1st in another.
  int MarkedDay;
};

class BackFromADailyPictureJourney : public DailyJourney, public WithParamInterface<PictureOpened> {};

INSTANTIATE_TEST_SUITE_P(By, BackFromADailyPictureJourney,
                         Values(PictureOpened{true, {2026, 6, 19}, 18}, PictureOpened{false, {2026, 6, 19}, 18},
                                PictureOpened{false, {2026, 5, 12}, 1}),
                         [](const auto& info) {
                           // GoogleTest wants unique names of letters, digits and underscores; the
                           // first case becomes ReturningPlayerOnDay19Of6.
                           return fmt::format("{}PlayerOnDay{}Of{}", info.param.IsReturningPlayer ? "Returning" : "New",
                                              info.param.Picture.Day(), info.param.Picture.Month());
                         });

// Tomorrow's picture, which is locked, opens after a video.
TEST_P(BackFromADailyPictureJourney, TheListShowsThePictureAndTheCalendarMarksItsUsualDay) {
  const auto& [isReturning, picture, marked] = GetParam();
  if (isReturning) MakeReturningPlayer(*this);
  localSettings->AdFill = true;
  adStage->ClosesByItself = true;
  LaunchToDaily();
  if (picture.Month() != 6) player.Tap("PreviousMonth");
  player.Tap(Day(picture.Day()));
  ExpectScrolledTo(picture);
  // The locked tile needs a rewarded video, so the tap has to wait until one is ready.
  player.WaitUntil("a video", AdsManager::IsRewardedReady);
  player.Tap(Tile(picture));
  Easel(*this).WaitForPicture();

  player.Tap("TopBar/Back");
  WaitForLibrary(*this);
  ASSERT_EQ(player.Sees("DailyPage/Calendar"), isReturning);
  if (!isReturning) OpenTab(*this, MainMenuTabs::Daily);
  ExpectScrolledTo(picture);
  player.Screenshot(fmt::format("back-from-daily-{}-{}", isReturning ? "returning" : "new", picture.ToString("MM-dd")));
  // Looks once at the return and again three seconds later, so that a mark which moves late is
  // caught too.
  for (const double wait : {0.0, 3.0}) {
    player.Wait(wait);
    EXPECT_THAT(MarkedDays("Calendar/Day"), ElementsAre(marked)) << wait;
    // The calendar must mark exactly one day, but the tiles in view may mark none: around 12 May
    // the tile of the 1st is out of sight, and Each accepts an empty list.
    EXPECT_THAT(MarkedDays("DayLabel/Day"), Each(marked)) << wait;
  }
}

TEST_F(DailyJourney, TheListCanHaveOnePictureARow) {
  SetRemote(RemoteConfigs::use_two_columns_square_list_for_phone, "0");
  LaunchToDaily();
  EXPECT_GT(player.CenterOf(Tile({2026, 6, 19})).x, kPhone.x / 2) << "the month's heading is on the left";
  player.Tap(Day(2));
  ExpectScrolledTo({2026, 6, 2});
  const float second = player.CenterOf(Tile({2026, 6, 2})).x;
  player.Tap(Day(1));
  ExpectScrolledTo({2026, 6, 1});
  // Centres that mirror each other add up to the screen's width: if one lies at a quarter of it,
  // the other must lie at three quarters.
  EXPECT_NEAR(second + player.CenterOf(Tile({2026, 6, 1})).x, kPhone.x, 1) << "one on either side of the middle";
}

TEST_F(DailyJourney, TheCalendarFoldsWithTheListAndTurnsToItsMonth) {
  LaunchToDaily();
  const float full = Calendar().Height();
  // A drag of 0.3 of the height must spring back to full, and one of 0.7 must fold the calendar.
  // The order matters, since the second drag starts from the height the first has restored.
  const std::pair<float, float> dragsAndHeights[] = {{0.3f * full, full},
                                                     {0.7f * full, CalendarController::kPaddingBottom}};
  for (const auto& [drag, height] : dragsAndHeights) {
    player.Drag("DailyPage/List", {0, drag});
    player.Wait(1);
    EXPECT_NEAR(Calendar().VisibleHeight(), height, 0.5f);
  }

  player.ScrollUntil("DailyPage/List", Tile({2026, 5, 20}));
  EXPECT_EQ(Month(), "May 2026");
  player.Tap("OpenCalendar");
  // June has no 31st, so finding that cell proves that the calendar opened on May.
  player.WaitFor(Day(31));
}

TEST_F(DailyJourney, TheCalendarTurnsToTheMonthAtTheTopWhicheverWayTheListGoes) {
  LaunchToDaily();
  player.ScrollUntil("DailyPage/List", Tile({2026, 5, 20}));
  EXPECT_EQ(Month(), "May 2026");
  player.ScrollUntil("DailyPage/List", Tile({2026, 6, 10}), {0, -600});
  player.Wait(1);
  EXPECT_EQ(Month(), "June 2026");
}

TEST_F(DailyJourney, TheCalendarFollowsTheListBetweenItsFoldedAndFullHeights) {
  LaunchToDaily();
  CalendarController& calendar = Calendar();
  const float full = calendar.Height();
  const float folded = CalendarController::kPaddingBottom;
  struct Case {
    bool IsOpen;
    float Delta, Position, Height;
  };
  // Near the top the height is the full one less the position, as in full - 0.2 full = 0.8 full.
  // In the last case that sum would leave the calendar a twentieth of the way open, yet it must
  // stay folded.
  const Case cases[] = {
      {true, -0.6f * full, 0.1f * full, 0.4f * full},  // it shrinks by the list's step, wherever the list is
      {true, 0.3f * full, 0.5f * full, full},          // and grows no further than it is
      {true, -0.3f * full, 0, full},                   // at the top it opens fully
      {true, -full, 0.5f * full, folded},              // to fold
      {false, 0, -10, folded},                         // pulled past the top it stays folded
      {false, 0, 0.2f * full, 0.8f * full},            // near the top it opens with the list
      {false, 0, 0.95f * (full - folded), folded},     // further down it does not
  };
  for (const auto& [isOpen, delta, position, height] : cases) {
    SCOPED_TRACE(position);
    // Each case starts from a wholly open or folded calendar, so that no height carries over from
    // the case before.
    if (isOpen) {
      calendar.Show(false);
    } else {
      calendar.Hide(false);
    }
    calendar.OnListScrolled(delta, position);
    EXPECT_NEAR(calendar.VisibleHeight(), height, 0.5f);
    // Partly open counts as open: 0.4 of the full height is still above the folded one.
    EXPECT_EQ(calendar.Opened(), height > folded);
  }
}

TEST_F(DailyJourney, TheWheelOverTheTilesFoldsTheCalendarAndScrollsTheListAsADragDoes) {
  SetWindowSize(kTablet);
  LaunchToDaily();
  const RectTransform& content = *player.WaitFor("DailyPage/List").GetComponent<ScrollRect>()->Content;
  // Both points are measured once and used for all turns, so each turn must end with the list at
  // the top and the calendar open.
  const Vec2 tile = player.CenterOf(Tile({2026, 6, 18}));
  const Vec2 day = player.CenterOf(Day(10));
  ASSERT_LT(tile.y, Calendar().Transform().WorldRect().min.y) << "the tile shows below the open calendar";
  player.Screenshot("daily-wheel-before");

  struct Turn {
    Vec2 Over;
    int Notches;
    bool Folds;
  };
  // One notch moves the list less than half the calendar's height, after which it opens again as after a drag.
  const Turn turns[] = {{tile, 6, true}, {tile, 1, false}, {day, 6, true}};
  for (int turn = 0; turn < std::ssize(turns); ++turn) {
    const auto& [over, notches, folds] = turns[turn];
    SCOPED_TRACE(turn);
    for (int notch = 0; notch < notches; ++notch) player.Wheel(over, -1);
    player.Settle();
    player.Screenshot(fmt::format("daily-wheel-after-{}", turn));
    EXPECT_EQ(Calendar().Opened(), !folds);
    if (folds) EXPECT_GT(content.AnchoredPosition().y, Calendar().Height()) << "the list went on past the calendar";

    // Twice as many notches go back as went down, which surely reaches the top; the list must stop
    // at 0 there.
    for (int notch = 0; notch < 2 * notches; ++notch) player.Wheel(tile, 1);
    player.Settle();
    EXPECT_EQ(content.AnchoredPosition().y, 0);
    EXPECT_NEAR(Calendar().VisibleHeight(), Calendar().Height(), 0.5f) << "back at the top it opens";
  }
}

TEST_F(DailyJourney, AFlingCountsAsOverAsSoonAsItSlows) {
  LaunchToDaily();
  UIDailyList& list = *Target::Of<UIDailyList>().Matches().front()->GetComponent<UIDailyList>();
  const ScrollRect& view = *player.WaitFor("DailyPage/List").GetComponent<ScrollRect>();
  const Object listener;
  std::vector<float> speeds;
  // The speed is read inside the callback, at the moment of the event. One frame takes a speed
  // just over 100 down to about 96.7, which is why the check below accepts nothing under 96.
  list.EvFinishedScrolling.Subscribe(&listener, [&] { speeds.push_back(glm::length(view.Velocity)); });
  player.Fling("DailyPage/List", {0, 1500});
  player.Wait(3);
  ASSERT_THAT(speeds, Not(IsEmpty()));
  // It is told in the very frame that the list drops below 100 units a second, which takes off a thirtieth.
  EXPECT_THAT(speeds.front(), AllOf(Lt(100), Gt(96)));
}

TEST_F(DailyJourney, AFullMonthEarnsAMedalThatATapPutsAside) {
  LaunchToLibrary(*this);
  for (int day = 1; day <= 30; ++day) StoreProgress(*this, DailyPictureOf(*this, {2026, 5, day}), 1);
  OpenTab(*this, MainMenuTabs::Daily);
  player.Tap("PreviousMonth");
  player.Wait(2);
  EXPECT_FALSE(player.Sees("Medal/Gem")) << "the 31st is missing";

  StoreProgress(*this, DailyPictureOf(*this, {2026, 5, 31}), 1);
  // Turning away and back brings the page up anew, now with all 31 pictures finished.
  player.Tap("NextMonth");
  player.Tap("PreviousMonth");
  player.WaitFor("Medal/Gem");
  player.Wait(1);
  // The medal covers the cells, so day 15 cannot be tapped until a tap on the medal has put it
  // aside.
  EXPECT_FALSE(player.CanTap(Day(15)));
  player.Tap("Calendar/Medal");
  player.WaitUntilGone("Medal/Gem");
  EXPECT_EQ(StateOf(15), States::finished);
}

TEST_F(DailyJourney, TheTabIsMarkedOnceADay) {
  MakeReturningPlayer(*this);
  LaunchToLibrary(*this);
  for (const auto& [day, isMarked] : {std::pair{18, true}, {18, false}, {19, true}}) {
    ReopenAt({2026, 6, day, 12});
    EXPECT_EQ(player.Sees("DailyTab/Badge"), isMarked) << day;
    // Opening the tab uses up the day's mark, so the second visit on the 18th shows none and the
    // 19th brings a new one.
    OpenTab(*this, MainMenuTabs::Daily);
    OpenTab(*this, MainMenuTabs::Library);
  }
}

TEST_F(DailyJourney, TheRewardComesOnceADayAndNotBeforeItsTime) {
  SetRemote(RemoteConfigs::daily_reward_time, "10:30");
  SetRemote(RemoteConfigs::daily_reward_boosters, "3-5,1-0");
  SetRemote(RemoteConfigs::daily_reward_min_count, "3");
  // Three hours ahead of UTC, the last visit at 0:05 on 22 June is still 21:05 on the 21st in UTC,
  // so local and UTC days differ.
  clock.SetUtcOffset(TimeSpan::FromHours(3));
  LaunchToLibrary(*this);

  // On the 19th 10:29 is a minute early, 10:30 pays and 23:50 is a second visit that gets nothing.
  // 0:05 on the 22nd pays although it is before 10:30, as the last reward is more than two days
  // old.
  const std::pair<DateTime, bool> visits[] = {
      {{2026, 6, 18, 23}, false},     {{2026, 6, 19, 10, 29}, false}, {{2026, 6, 19, 10, 30}, true},
      {{2026, 6, 19, 23, 50}, false}, {{2026, 6, 22, 0, 5}, true},
  };
  std::uint32_t hints = 3;
  for (const auto& [time, isDue] : visits) {
    SetLocalTime(*this, time);
    ReopenMainMenu(*this);
    player.Wait(1);
    ASSERT_EQ(player.Sees("DailyReward/Get"), isDue) << time.ToString();
    if (!isDue) continue;
    EXPECT_EQ(player.TextOf("DailyReward/Lines"), "Hint +3");
    // The hints are already added when the window shows, before Get is tapped. The expected total
    // goes from 3 to 6 and then 9.
    EXPECT_EQ(state->Boosters().at(GameEnums::SymbolItems::Hint), hints += 3);
    player.Tap("DailyReward/Get");
  }
  EXPECT_THAT(AnalyticsEventNames(), Contains("app_daily_bonus_received").Times(2));
}

TEST_F(DailyJourney, TheRewardWaitsUntilAWonPictureHasBeenAnnounced) {
  LaunchToLibrary(*this);
  state->UnlockImage("1767225600101", "achievement", false, true);
  SetLocalTime(*this, DateTime(2026, 6, 20, 12));
  ReopenMainMenu(*this);
  player.Wait(1);
  EXPECT_FALSE(player.Sees("DailyReward/Get"));
  // The reward is due at this hour, but its window comes only once the one for the won picture is
  // closed.
  player.Tap("HiddenImage/Close");
  player.Tap("DailyReward/Get");
}

TEST_F(DailyJourney, ALaunchPlansTheRemindersWithThoseOfTheEvents) {
  LaunchToLibrary(*this);
  player.Wait(8);
  std::vector<std::string> plan;
  for (const PlannedNotification& planned : Inject<NotificationCenter>().Planned()) {
    // Each entry reads as id, month and day, hour, title: "101 06-19 10 ..." is number 101, due on
    // 19 June at 10.
    plan.push_back(fmt::format("{} {} {}", planned.Id, planned.Due.ToString("MM-dd HH"), planned.Title));
  }
  EXPECT_THAT(plan, IsSupersetOf({"1 06-18 13 Time for a break?", "101 06-19 10 A new picture is ready",
                                  "200 06-23 10 Good morning!", "208 06-23 18 Time to unwind"}));
  EXPECT_THAT(plan, Contains(AllOf(StartsWith("300 06-29 00"), HasSubstr("Blue Lagoon"))));
  EXPECT_THAT(plan, Contains(AllOf(StartsWith("302 07-03 00"), HasSubstr("Summer Skies"))));
}

}  // namespace
}  // namespace Kavento::Faceton
