/*
 * Puts a character's entry on the notification stack and subscribes to the character's status
 * component, so that a change to Dead removes that same entry. The subscription ends with
 * whichever comes first, the entry's removal from the stack or the one death it acts on.
 */
#include "game/screens/relations/CharacterNotifications.h"

#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "game/life/creatures/Character.h"
#include "game/life/creatures/CharacterStatusComponent.h"
#include "game/screens/notifications/NotificationsScreen.h"
#include "platform/engine/objects/ObjectHandle.h"

namespace project {

void CharacterNotifications::Add(NotificationsScreen& stack, const std::shared_ptr<Character>& character, NotificationType type) {
  if (!character || !character->GetEntity() || character->Status() == CharacterStatus::Dead) return;
  const Notification entry{type, character};
  // Stops a repeated press from stacking the same panel and starting a second watch; entries lower
  // down are not compared.
  if (stack.CurrentNotification() == entry) return;
  stack.AddNotification(character, type);
  const platform::ObjectHandle<NotificationsScreen> self(std::dynamic_pointer_cast<NotificationsScreen>(stack.shared_from_this()));
  // Matched against the whole entry, so taking off the character's Interaction panel does not end
  // the watch of its NpcDetails panel.
  const auto removed = stack.Notifications().ObserveRemove().Where(
      [entry](const platform::CollectionRemoveEvent<Notification>& removal) { return removal.value == entry; });
  // The entry holds the character; the watch only names it.
  const std::weak_ptr<Character> watched = character;
  core::EcsReactiveExtensions::OnChanged<CharacterStatusComponent>(*character->GetEntity())
      .Where([](const core::Changed<CharacterStatusComponent>& change) {
        return change.component && change.component->status == CharacterStatus::Dead;
      })
      .TakeUntil(removed)
      .Take(1)
      .Subscribe([self, watched, type](const auto&) {
        const auto stack = self.Get();
        const auto character = watched.lock();
        if (stack && character) stack->RemoveNotification(character, type);
      });
}

}  // namespace project
