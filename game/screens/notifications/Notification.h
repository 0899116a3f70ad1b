#pragma once

#include "game/screens/notifications/NotificationTarget.h"
#include "game/screens/notifications/NotificationType.h"

namespace project {

// One entry of the notification stack. Equal entries have the same type and the same target object.
struct Notification {
  NotificationType type = NotificationType::None;
  NotificationTarget target;

  bool operator==(const Notification& other) const { return type == other.type && target == other.target; }
};

}  // namespace project
