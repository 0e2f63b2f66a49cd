/*
 * Checks the reminders planned for a player who leaves the game, first as plain calculations from
 * a given date, then as notifications scheduled by the running manager. The plan functions take
 * the time and a text variant and return reminders with ids grouped by kind: 1, then from 101,
 * 200, 300 and 400. StartSession asks for a planning, lets the game run until it is done and
 * returns what is scheduled.
 */
#include "engagement/engagement_test.h"
#include "engagement/reminders/local_pushes_manager.h"
#include "engagement/reminders/reminder_plan.h"
#include "platform/desktop/phone/notification_center.h"

namespace Kavento::Faceton {
namespace {

using namespace testing;

/// A reminder with this title that falls within ten minutes from `earliest`.
auto IsReminder(int id, DateTime earliest, const std::string& titleKey) {
  return AllOf(Field(&Reminder::Id, id), Property(&Reminder::TitleKey, titleKey),
               Field(&Reminder::Time, AllOf(Ge(earliest), Lt(earliest.AddMinutes(10)))));
}

TEST(ReminderPlanTest, ANightSessionIsRemindedInTheAfternoons) {
  const DateTime night(2026, 6, 18, 23, 30);
  // Three hours later it would be 2:30 at night, so there is no such reminder.
  EXPECT_EQ(ReminderPlan::InThreeHours(night, 1), std::nullopt);
  EXPECT_THAT(ReminderPlan::ForNextDays(night, 2).front(),
              IsReminder(101, DateTime(2026, 6, 19, 17, 51), "notification_1day_title_2"));
}

TEST(ReminderPlanTest, AnEventHasItsRemainingMomentsAndMayTakeTheSaturdays) {
  const DateTime friday(2026, 6, 19, 12);
  const ReminderPlan::EventDates events[] = {{"June", DateTime(2026, 6, 19, 9), DateTime(2026, 6, 25)},
                                             {"July", DateTime(2026, 7, 1), DateTime(2026, 7, 9)}};
  const auto plan = ReminderPlan::ForEvents(friday, 3, events);
  // The start of June has passed, which leaves it three moments; July has all four. The rest are
  // bonus reminders, two a week for four weeks.
  ASSERT_THAT(plan, SizeIs(3 + 4 + 4 * 2));
  EXPECT_THAT(plan, IsSupersetOf({
                        IsReminder(300, DateTime(2026, 6, 20, 9, 1), "event_notification_second_day_title_3"),
                        IsReminder(301, DateTime(2026, 6, 23, 0, 1), "event_notification_2_end_day_title_3"),
                        IsReminder(302, DateTime(2026, 6, 24, 3, 1), "event_notification_end_day_title_3"),
                        IsReminder(303, DateTime(2026, 7, 1, 0, 1), "event_notification_begun_title_1"),
                        IsReminder(400, DateTime(2026, 6, 22, 10, 1), "notification_bonus_title_3"),
                        IsReminder(402, DateTime(2026, 6, 29, 10, 1), "notification_bonus_title_2"),
                    }));
}

class LocalPushesTest : public EngagementTest {
 protected:
  LocalPushesTest() {
    CreatePersistent<LocalPushesManager>().Initialize();
    state->IsInitGameEvents = true;
  }

  std::map<int, PlannedNotification> Planned() {
    std::map<int, PlannedNotification> byId;
    // A repeated id overwrites the earlier entry, so the sizes checked below count distinct ids.
    for (const PlannedNotification& planned : Inject<NotificationCenter>().Planned()) byId[planned.Id] = planned;
    return byId;
  }

  std::map<int, PlannedNotification> StartSession() {
    LocalPushesManager::Instance->PlanningNotifications();
    // Planning goes on after the call returns, so the game has to run for some seconds before the
    // schedule is complete.
    RunFor(7);
    return Planned();
  }
};

TEST_F(LocalPushesTest, PlansFourWeeksFromAThursdayMorning) {
  const auto plan = StartSession();
  // One three-hour reminder, nine for the following days, 28 morning or evening ones and twelve
  // bonuses, three a week without events. One is taken off for this morning's, which leaves 49.
  EXPECT_THAT(plan, SizeIs(1 + 9 + 28 + 12 - 1));
  // The plan counts this morning's reminder, whose time has passed; scheduled, it would show to the player at once.
  EXPECT_THAT(ReminderPlan::ForNextDays(DateTime::Now(), 1),
              Contains(IsReminder(201, DateTime(2026, 6, 18, 10, 1), "notification_morning_title_2")));
  EXPECT_FALSE(plan.contains(201));
  EXPECT_THAT(launched, IsEmpty()) << "nothing is shown while the player plays";

  const std::tuple<int, const char*, const char*> expected[] = {
      {1, "06-18 13", "Time for a break?"},      {101, "06-19 10", "A new picture is ready"},
      {125, "07-13 10", "Come back to colour"},  {200, "06-23 10", "Good morning!"},
      {203, "06-25 10", "Rise and colour"},      {208, "06-23 18", "Time to unwind"},
      {210, "06-18 18", "You’ve earned a rest"}, {227, "07-12 18", "A quiet evening"},
      {402, "06-20 10", "A little help"},
  };
  for (const auto& [id, hour, title] : expected) {
    // The exact minute varies within a ten-minute window, so only the date and hour are compared.
    EXPECT_EQ(plan.at(id).Due.ToString("MM-dd HH"), hour) << id;
    EXPECT_EQ(plan.at(id).Title, title) << id;
    EXPECT_EQ(plan.at(id).Link, "facetonart://notification?type=" + std::to_string(id));
  }
}

TEST_F(LocalPushesTest, SessionsTakeTheVariantsInTurnAndEachHasAllItsTexts) {
  // There are three variants, and the fourth session starts again with the first.
  for (const int variant : {1, 2, 3, 1}) {
    for (const auto& [id, planned] : StartSession())
      EXPECT_THAT(planned.Title + planned.Message, Not(HasSubstr("notification_")));
    EXPECT_EQ(store->GetInt("notification_index"), variant);
  }
}

TEST_F(LocalPushesTest, TheThreeHourReminderMovesOnWhileThePlayerPlays) {
  const DateTime first = StartSession().at(1).Due;
  // 1700 seconds is still under half an hour, so the replanning changes nothing. The next 200
  // bring it to 1900, or 31 minutes 40 seconds, and the reminder moves on by more than 30 minutes.
  RunFor(1700, 0.25);
  LocalPushesManager::Instance->ReplanningFirstNotification();
  EXPECT_EQ(Planned().at(1).Due, first);

  RunFor(200, 0.25);
  LocalPushesManager::Instance->ReplanningFirstNotification();
  EXPECT_GT(Planned().at(1).Due, first.AddMinutes(30));
}

TEST_F(LocalPushesTest, ASecondPlanningRunsBesideTheFirst) {
  LocalPushesManager::Instance->PlanningNotifications();
  RunFor(5.5);
  LocalPushesManager::Instance->PlanningNotifications();
  EXPECT_THAT(Planned(), IsEmpty());
  // The new planning waits before it begins; the first one goes on meanwhile.
  RunFor(1);
  EXPECT_THAT(Planned(), Not(IsEmpty()));
  RunFor(6);
  // The second planning uses the same ids as the first, so after both have run the schedule still
  // has 49.
  EXPECT_THAT(Planned(), SizeIs(1 + 9 + 28 + 12 - 1));
}

}  // namespace

}  // namespace Kavento::Faceton
