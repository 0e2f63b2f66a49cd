#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/injected.h"
#include "services/notifications/notification.h"

namespace Kavento {
class JavaBridge;
}

namespace Kavento::Faceton {

/// Plans local notifications through the phone's plug-in, whose errors reach the caller. One for each game.
class NotificationsManager : public Object {
 public:
  /// Of the links that notifications open.
  static inline std::string Scheme = "didovizeriv";

  static NotificationsManager& Instance();

  /// Asks for the permission where the phone wants that. Sending and cancelling do nothing until it is settled.
  void Initialize(const std::string& scheme);

  void SendNotification(const Notification& notification);
  void CancelID(int id, bool repeat);
  void ClearAll();
  bool IsNotificationsAllowed();

  /// The player's answer to the permission request.
  Event<bool> OnPermission;

 private:
  NotificationsManager();

  bool NeedsPermission();
  void OnPermissionAnswered(bool isGranted);
  void CreateChannel();

  Injected<JavaBridge> _java;
  bool _isInited = false;
};

}  // namespace Kavento::Faceton
