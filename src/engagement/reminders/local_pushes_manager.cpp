/*
 * Plans the local reminders of the game and hands them to NotificationsManager. Initialize must
 * come first, since the other public steps do nothing until it has set _isNotificationStart.
 * PlanningNotifications clears what was scheduled and starts CoPlan, which picks a text variant
 * and then schedules the three-hour reminder, those for the next days and finally those for
 * events. ReplanningFirstNotification pushes the three-hour reminder back during a long session.
 */
#include "engagement/reminders/local_pushes_manager.h"

#include "engagement/events/game_events_manager.h"
#include "engagement/reminders/reminder_plan.h"
#include "engine/core/clock.h"
#include "engine/scene/game_object.h"
#include "engine/text/unicode.h"
#include "services/notifications/notifications_manager.h"
#include "shell/config/game_config.h"
#include "shell/debug/debug_manager.h"
#include "shell/lifecycle/coroutine_manager.h"
#include "shell/localization/localization_manager.h"
#include "state/runtime_game_config.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton {
namespace {

constexpr char kLinkScheme[] = "facetonart";
constexpr char kVariantKey[] = "notification_index";
constexpr double kPlanningDelay = 5;
constexpr double kReplanningInterval = 1800;
constexpr int kLastSdkWithoutEmoji = 22;
constexpr char32_t kLastOfBasicPlane = 0xFFFF;

// Up to SDK 22, characters beyond U+FFFF are dropped: U+1F3A8 goes, while U+2764 stays because it
// lies in the basic plane. Decoding first makes sure that whole characters are removed, not single
// bytes.
std::string Showable(std::string text) {
  if (GameConfig::GetSdk() > kLastSdkWithoutEmoji) return text;
  std::u32string letters = DecodeUtf8(text);
  std::erase_if(letters, [](char32_t letter) { return letter > kLastOfBasicPlane; });
  return EncodeUtf8(letters);
}

std::vector<ReminderPlan::EventDates> ComingEvents() {
  std::vector<ReminderPlan::EventDates> events;
  // Without a manager the list is empty, and the plan simply has no event reminders.
  if (!GameEventsManager::Instance) return events;
  for (const auto& event : GameEventsManager::Instance->GetTwoNextOrCurrentGameEvents()) {
    events.push_back({GameEventsManager::GetLocalizedEventName(event), event->DateStart, event->DateFinish});
  }
  return events;
}

}  // namespace

void LocalPushesManager::Initialize() {
  // The first instance stays in charge, and a later one returns before it sets anything up.
  if (Instance) return;
  Instance = this;
  Owner().KeepAcrossScenes();
  NotificationsManager::Instance().Initialize(kLinkScheme);
  _isNotificationStart = true;
}

void LocalPushesManager::PlanningNotifications() {
  if (!_isNotificationStart) return;
  ClearNotifications();
  // A planning still under way goes on beside the new one; a notification is as the last to plan its id left it.
  _globalCoroutineManager->StartRoutine(CoPlan());
}

void LocalPushesManager::ReplanningFirstNotification() {
  // The comparison is strict, so nothing is replanned at exactly 1800.
  if (_isNotificationStart && Time::Now() - _firstNotificationPlanningTime > kReplanningInterval)
    FirstNotification(false);
}

void LocalPushesManager::CreateNotification(int id, DateTime time, std::string title, std::string message) const {
  // A time that has passed, as this morning's is in a plan made at noon, would show at once to a player who is playing,
  // in words meant for a moment gone: it is left out, and the plan goes on with the next.
  if (!_isNotificationStart || time <= DateTime::Now() || !NotificationsManager::Instance().IsNotificationsAllowed())
    return;
  NotificationsManager::Instance().SendNotification({
      .Id = id,
      .Data = OrderedMap<std::string, std::string>{{"type", std::to_string(id)}},
      .Title = Showable(std::move(title)),
      .Message = Showable(std::move(message)),
      .TargetTime = DateTime(time.Ticks(), DateTimeKind::Local),
  });
}

void LocalPushesManager::ClearNotifications() const {
  if (_isNotificationStart) NotificationsManager::Instance().ClearAll();
}

void LocalPushesManager::CancelNotification(int id) const {
  if (!_isNotificationStart) return;
  try {
    // A failure is logged and goes no further, so FirstNotification can still schedule the new
    // reminder.
    NotificationsManager::Instance().CancelID(id, false);
  } catch (const std::exception& error) {
    DebugManager::LogException(error);
  }
}

Routine LocalPushesManager::CoPlan() {
  co_await Seconds(kPlanningDelay);
  const int variant = ReminderPlan::NextVariant(UserPrefsManager::GetInt(kVariantKey));
  // The variant must be stored before FirstNotification, which reads it back from the preferences.
  UserPrefsManager::SetInt(kVariantKey, variant, false);
  FirstNotification(true);
  co_await NextFrame();
  co_await CoSchedule(ReminderPlan::ForNextDays(DateTime::Now(), variant));
  // Only the event reminders depend on the events being loaded, so they come last and do not hold
  // up the others. The time is read again afterwards, as the wait can be long.
  co_await WaitUntil([] { return Inject<RuntimeGameConfig>().IsInitGameEvents; });
  co_await CoSchedule(ReminderPlan::ForEvents(DateTime::Now(), variant, ComingEvents()));
}

// One to a frame, as each is a call into the system.
Routine LocalPushesManager::CoSchedule(std::vector<Reminder> reminders) const {
  // The references point into the coroutine's own copy of the list, which lives on across the
  // frames between reminders.
  for (const Reminder& reminder : reminders) {
    Schedule(reminder);
    co_await NextFrame();
  }
}

void LocalPushesManager::Schedule(const Reminder& reminder) const {
  // Only the title is formatted with the event's name, and the body is used as it stands.
  CreateNotification(reminder.Id, reminder.Time, LocalizationManager::Format(reminder.TitleKey(), reminder.EventTitle),
                     LocalizationManager::GetValue(reminder.BodyKey()));
}

void LocalPushesManager::FirstNotification(bool isNewSession) {
  // In a new session PlanningNotifications has already cleared everything. Later on, the old
  // reminder has to go before its id is planned again.
  if (!isNewSession) CancelNotification(ReminderPlan::kThreeHourId);
  const auto reminder = ReminderPlan::InThreeHours(DateTime::Now(), UserPrefsManager::GetInt(kVariantKey));
  // With no reminder to plan, the planning time stays as it was, so the next replanning is not put
  // off.
  if (!reminder) return;
  Schedule(*reminder);
  _firstNotificationPlanningTime = Time::Now();
}

}  // namespace Kavento::Faceton
