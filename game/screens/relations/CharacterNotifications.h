#pragma once

#include <memory>

#include "game/screens/notifications/NotificationType.h"

namespace project {

class Character;
class NotificationsScreen;

// How the panels about a character open on the stack. A character who dies keeps its entity, so the
// stack's destruction watch would leave its details and interactions open: an entry added here also
// leaves the stack when the character dies, until the entry is removed otherwise.
class CharacterNotifications {
 public:
  // AddNotification(character, type); nothing for a dead character, and a pair already on top is left
  // as it is.
  static void Add(NotificationsScreen& stack, const std::shared_ptr<Character>& character, NotificationType type);
};

}  // namespace project
