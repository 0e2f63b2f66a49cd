/*
 * Passes notifications to a Java class through static calls. `_isInited` is the gate: it opens
 * once the channel is created, either directly in `Initialize` or after the player grants the
 * permission. The answer is kept in the settings, so later starts skip the request.
 */
#include "services/notifications/notifications_manager.h"

#include "engine/scene/runtime.h"
#include "platform/permissions.h"
#include "services/analytics/analytics_manager.h"
#include "services/android/android_native_helper.h"
#include "toolkit/prefs/settings_store_extensions.h"

namespace Kavento::Faceton {
namespace {

using JavaClasses::kPushManager;

constexpr char kPermission[] = "android.permission.POST_NOTIFICATIONS";
constexpr char kAnsweredKey[] = "local_notification_permission_answered";
constexpr char kAskedKey[] = "local_notification_permission_asked";
// From SDK 33 on, Android makes posting notifications a runtime permission.
constexpr int kLastSdkWithoutPermission = 32;

// Drops fractions of a second: 90.7 seconds give 90.
int64_t WholeSeconds(TimeSpan span) { return span.Ticks() / TimeSpan::kTicksPerSecond; }

std::unique_ptr<NotificationsManager> current;

// The initializer exists for its side effect of registering the reset. After a fresh start
// `Instance` builds a new object, so a reference to the old one must not be kept.
[[maybe_unused]] const bool kOneForEachGame = (Runtime::AddFreshStart([] { current.reset(); }), true);

}  // namespace

NotificationsManager::NotificationsManager() { _java->CallStatic(kPushManager, "Initialize", {_java->Activity()}); }

NotificationsManager& NotificationsManager::Instance() {
  // The constructor is private, which rules out `std::make_unique`.
  if (!current) current.reset(new NotificationsManager());
  return *current;
}

void NotificationsManager::Initialize(const std::string& scheme) {
  // Set before anything can be sent, because `Notification::Uri` reads it.
  Scheme = scheme;
  // No request is needed after an earlier refusal either, so the channel is then created and
  // sending opens, whatever the phone goes on to show.
  if (!NeedsPermission()) return CreateChannel();
  Inject<Permissions>().Request(
      kPermission, [this](PermissionAnswer answer) { OnPermissionAnswered(answer == PermissionAnswer::Granted); });
}

void NotificationsManager::SendNotification(const Notification& notification) {
  // The notification is dropped, not queued; the caller has to send it again later.
  if (!_isInited) return;
  constexpr int64_t kRepeatsForever = -1;
  const JavaValue null;
  // Read once, so that delay and end count from the same moment. A target 90 seconds ahead gives a
  // delay of 90, and a past one a negative delay.
  const DateTime now = DateTime::Now();
  const int64_t delay = WholeSeconds(notification.TargetTime - now);
  const int64_t repeat = WholeSeconds(notification.GetRepeatTimeSpan());
  const int64_t end = notification.EndRepeatTime ? WholeSeconds(*notification.EndRepeatTime - now) : kRepeatsForever;
  const JavaValue group = notification.Group ? *notification.Group : null;
  _java->CallStatic(kPushManager, "FireNotification",
                    {_java->Activity(), notification.Title, notification.Message, delay, notification.Id, group,
                     JavaClasses::kPlayer, false, null, true, repeat, end, notification.Uri(), null});
}

void NotificationsManager::CancelID(int id, bool repeat) {
  if (!_isInited) return;
  // Repeating and single notifications are cancelled by different calls, so `repeat` must match
  // how the id was sent.
  _java->CallStatic(kPushManager, repeat ? "CancelRepeatingNotification" : "CancelNotification",
                    {_java->Activity(), id});
}

// Not held back by `_isInited`: the constructor has already initialized the Java side.
void NotificationsManager::ClearAll() { _java->CallStatic(kPushManager, "ClearAllNotifications", {_java->Activity()}); }

bool NotificationsManager::IsNotificationsAllowed() {
  return std::get<bool>(_java->CallStatic(kPushManager, "IsNotificationEnabled", {_java->Activity()}));
}

bool NotificationsManager::NeedsPermission() {
  return AndroidNativeHelper::AndroidSDKInt() > kLastSdkWithoutPermission &&
         !SettingsStoreExtensions::GetBool(kAnsweredKey) && !SettingsStoreExtensions::GetBool(kAskedKey) &&
         !Inject<Permissions>().IsGranted(kPermission);
}

void NotificationsManager::OnPermissionAnswered(bool isGranted) {
  // The channel comes first, so that a listener of `OnPermission` can send at once. After a
  // refusal the gate stays shut until `Initialize` is called again.
  if (isGranted) CreateChannel();
  // Only an answer tells that the request was seen; the first one is what the report counts.
  if (!SettingsStoreExtensions::GetBool(kAnsweredKey)) AnalyticsManager::ShowPushRequest();
  SettingsStoreExtensions::SetBool(kAnsweredKey, true);
  OnPermission.Raise(isGranted);
}

void NotificationsManager::CreateChannel() {
  _java->CallStatic(kPushManager, "CreateChanel", {_java->Activity()});
  _isInited = true;
}

}  // namespace Kavento::Faceton
