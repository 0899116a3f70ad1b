/*
 * Keeps a list of notification entries, the newest last, and shows the current entry's panel over
 * a shared background. Adding and removing both edit the list first and then go through
 * SetCurrentNotification, which hides the old panel and shows the new one; the hide reads the
 * list's count to decide about the background, so that order matters. Two kinds of watch call back
 * in without the player: the coming end of a target's entity removes its entry, and that of the
 * session empties the list. Panels are found by type through PanelOf.
 */
#include "game/screens/notifications/NotificationsScreen.h"

#include <utility>

#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/services/session/SessionController.h"
#include "framework/ui/screens/UiManager.h"
#include "game/events/gameevents/GameEventInstance.h"
#include "game/events/gameevents/GameEventNotifications.h"
#include "game/screens/events/GameEventPanel.h"
#include "game/spine/Game.h"
#include "platform/core/Log.h"
#include "platform/engine/objects/ObjectHandle.h"

namespace project {

namespace {

constexpr core::TransitionMode OpenOrClose = core::TransitionMode::OpenOrClose;

// Relies on the types with a panel being one unbroken run, 1 to 13, so None and numbers from
// outside the enumeration fail. A type added after StudyDetails needs this upper bound moved, the
// same bound in HideAllPanels, and a case in PanelOf.
bool HasPanelSlot(NotificationType type) {
  return type >= NotificationType::GameEvent && type <= NotificationType::StudyDetails;
}

void ShowBackground(bool show) {
  const auto manager = core::UiManager::Instance();
  if (!manager) return;
  if (show)
    manager->ShowUiElements(core::UiElementType::BackgroundTransparent, {}, OpenOrClose);
  else
    manager->HideUiElements(core::UiElementType::BackgroundTransparent, OpenOrClose);
}

}  // namespace

// A panel reference added to the class must be added here as well, or clones would come up with
// that slot unset. The list, the current entry and the session watch are left out on purpose of
// the copy, so a clone starts with its own empty stack.
NotificationsScreen::NotificationsScreen(const NotificationsScreen& other)
    : core::UiElementsRoot(other),
      findJobDetailsPanel(other.findJobDetailsPanel),
      npcDetailsPanel(other.npcDetailsPanel),
      interactionsPanel(other.interactionsPanel),
      itemDetailsPanel(other.itemDetailsPanel),
      shopItemDetailsPanel(other.shopItemDetailsPanel),
      shopPetDetailsPanel(other.shopPetDetailsPanel),
      schoolDetailsPanel(other.schoolDetailsPanel),
      studyDetailsPanel(other.studyDetailsPanel),
      householdVariantDetailsPanel(other.householdVariantDetailsPanel),
      buffDetailsPanel(other.buffDetailsPanel),
      gameEventPanel(other.gameEventPanel),
      settingsPanel(other.settingsPanel),
      freeTextPanel(other.freeTextPanel) {}

std::shared_ptr<NotificationsScreen> NotificationsScreen::Get() {
  const auto manager = core::UiManager::Instance();
  return manager ? manager->GetInstance<NotificationsScreen>(core::UiElementType::Notifications) : nullptr;
}

void NotificationsScreen::ServeGameEvents() {
  // The callbacks capture nothing and ask for the screen at each call, so they stay usable when
  // the screen is replaced; without a screen the instance is passed over.
  GameEventNotifications::Install(
      [](const std::shared_ptr<GameEventInstance>& instance) {
        if (const auto stack = Get()) stack->AddNotification(instance, NotificationType::GameEvent);
      },
      [](const std::shared_ptr<GameEventInstance>& instance) {
        if (const auto stack = Get()) stack->RemoveNotification(instance, NotificationType::GameEvent);
      });
}

std::shared_ptr<core::UIElement> NotificationsScreen::PanelOf(NotificationType type) const {
  switch (type) {
    case NotificationType::GameEvent:
      return gameEventPanel.Get();
    case NotificationType::NpcDetails:
      return npcDetailsPanel.Get();
    case NotificationType::Interaction:
      return interactionsPanel.Get();
    case NotificationType::FindJobDetails:
      return findJobDetailsPanel.Get();
    case NotificationType::BuffDetails:
      return buffDetailsPanel.Get();
    case NotificationType::FreeText:
      return freeTextPanel.Get();
    case NotificationType::ItemDetails:
      return itemDetailsPanel.Get();
    case NotificationType::Settings:
      return settingsPanel.Get();
    case NotificationType::ShopItemDetails:
      return shopItemDetailsPanel.Get();
    case NotificationType::ShopPetDetails:
      return shopPetDetailsPanel.Get();
    case NotificationType::HouseholdVariantDetails:
      return householdVariantDetailsPanel.Get();
    case NotificationType::SchoolDetails:
      return schoolDetailsPanel.Get();
    case NotificationType::StudyDetails:
      return studyDetailsPanel.Get();
    default:
      return nullptr;
  }
}

void NotificationsScreen::AddNotification(const NotificationTarget& target, NotificationType type) {
  const Notification entry{type, target};
  // Only the current entry is compared, so an equal entry further down does not stop here but
  // moves to the top: with A, B in the list and B current, adding A gives B, A.
  if (currentNotification == entry) return;
  WatchSession();
  // Taken out before the new entry goes in, so the older entry's watch ends and only the new one's runs.
  notifications.Remove(entry);
  // The list must grow before the current entry changes: the hide of the old panel then counts at
  // least one entry and leaves the background up for the new one.
  notifications.Add(entry);
  SetCurrentNotification(entry);
  // Begun after the removal above, which would otherwise end this watch at once, since it listens
  // for the removal of an equal entry.
  WatchDestruction(entry);
}

void NotificationsScreen::RemoveNotification(const NotificationTarget& target, NotificationType type) {
  const Notification entry{type, target};
  // An entry that is not in the list is no error: it may have left already through a destruction
  // watch or the end of the session.
  if (!notifications.Remove(entry)) return;
  // An entry below the current one leaves silently, and the panel on screen stays untouched.
  if (currentNotification != entry) return;
  const std::size_t left = notifications.Count();
  // The newest survivor is the last element: when C goes from A, B, C, two are left and index 1
  // gives B. With none left the current entry becomes empty, which only hides.
  SetCurrentNotification(left == 0 ? std::nullopt : std::optional<Notification>(notifications[left - 1]));
}

// Hides before it shows because two entries of the same type share one panel: going from one
// item's details to another's closes the panel and opens it again with the new target. While the
// old panel hides, the current entry is still the old one; while the new panel shows, it is
// already the new one.
void NotificationsScreen::SetCurrentNotification(std::optional<Notification> value) {
  if (currentNotification == value) return;
  // Hidden and shown by copies: a panel may add or remove entries while it hides or shows.
  if (const std::optional<Notification> previous = currentNotification) HideNotification(*previous);
  currentNotification = value;
  if (value) ShowNotification(*value);
}

// A type without a panel is only logged. Its entry stays in the list and stays current, so it must
// still be removed like the others before an older entry shows again.
void NotificationsScreen::ShowNotification(const Notification& entry) {
  if (!HasPanelSlot(entry.type)) {
    platform::Log::Error("Something went wrong");
    return;
  }
  const auto panel = PanelOf(entry.type);
  if (!panel) {
    // Without its panel the background would swallow every touch while nothing shows.
    platform::Log::Error("No panel shows the notifications of type " + NotificationTypeName(entry.type));
    return;
  }
  ShowBackground(true);
  panel->Show(entry.target.Context(), OpenOrClose);
}

// A missing slot does not end the method early: the background check below runs for every entry
// that is hidden. When one of two entries goes, the count is 1 and the background stays; when the
// last goes, it is 0 and the background is hidden.
void NotificationsScreen::HideNotification(const Notification& entry) {
  if (!HasPanelSlot(entry.type))
    platform::Log::Error("Something went wrong");
  else if (const auto panel = PanelOf(entry.type))
    panel->Hide(OpenOrClose);
  // The list is edited before the current entry changes, so this holds only once the last one went.
  if (notifications.Count() == 0) ShowBackground(false);
}

// Ties an entry to the life of its target's entity. Targets that are not a main controller, or
// whose controller has no entity, get no watch and leave only by RemoveNotification or with the
// session.
void NotificationsScreen::WatchDestruction(const Notification& entry) {
  const auto& controller = entry.target.MainController();
  if (!controller) return;
  const auto entity = controller->GetEntity();
  if (!entity) return;
  const platform::ObjectHandle<NotificationsScreen> self(std::dynamic_pointer_cast<NotificationsScreen>(shared_from_this()));
  // Signals that this entry left the list, by whichever path; removals of other entries are
  // filtered out. It ends the watch below, so an entry that is closed and added again does not
  // gather several watches.
  const auto removed = notifications.ObserveRemove().Where(
      [entry](const platform::CollectionRemoveEvent<Notification>& removal) { return removal.value == entry; });
  core::EcsReactiveExtensions::OnPreDestroy(*entity).TakeUntil(removed).Take(1).Subscribe([self, entry](const auto&) {
    if (const auto stack = self.Get()) stack->RemoveNotification(entry.target, entry.type);
  });
}

// Called on every show and every add, so it has to be cheap to repeat: with no session, or with
// the one already watched, it changes nothing. The session is held weakly, so the watch does not
// keep an old game alive.
void NotificationsScreen::WatchSession() {
  const auto session = Game::SessionController();
  if (!session || session == watchedSession.lock()) return;
  // The former watch ends first, so that the end of the old session cannot empty a stack that now
  // serves the new one.
  if (sessionWatch) sessionWatch->Dispose();
  watchedSession = session;
  const platform::ObjectHandle<NotificationsScreen> self(std::dynamic_pointer_cast<NotificationsScreen>(shared_from_this()));
  sessionWatch = core::EcsReactiveExtensions::OnPreDestroy(*session).Take(1).Subscribe([self](const auto&) {
    if (const auto stack = self.Get()) stack->CloseSession();
  });
}

// Forgets the session first, so the next WatchSession can subscribe again. The entries are taken
// straight out of the list, newest first, and not through RemoveNotification, which would show
// each survivor in turn: from A, B, C it would open B and then A on the way down.
void NotificationsScreen::CloseSession() {
  watchedSession.reset();
  sessionWatch.reset();
  // One by one, so every destruction watch hears its entry go.
  while (notifications.Count() > 0) notifications.RemoveAt(notifications.Count() - 1);
  // The list is empty by now, so hiding the current panel takes the background down too. With
  // nothing current this returns at once, which is why the panels and the background are also
  // hidden outright below.
  SetCurrentNotification(std::nullopt);
  HideAllPanels();
  ShowBackground(false);
}

void NotificationsScreen::HideAllPanels() {
  // Walks the numbers 1 to 13 and skips the slots that have no panel.
  for (auto type = static_cast<std::int32_t>(NotificationType::GameEvent); type <= static_cast<std::int32_t>(NotificationType::StudyDetails); ++type)
    if (const auto panel = PanelOf(static_cast<NotificationType>(type))) panel->Hide(OpenOrClose);
}

void NotificationsScreen::OnCreated() {
  core::UiElementsRoot::OnCreated();
  HideAllPanels();
}

void NotificationsScreen::OnDestroyed() {
  // Ends the watch here because the session may outlive the screen.
  if (sessionWatch) sessionWatch->Dispose();
  core::UiElementsRoot::OnDestroyed();
}

void NotificationsScreen::OnShow(const core::UiContext& context, core::TransitionMode mode) {
  // Shown as each game starts or loads: the entries added from now on belong to that session.
  WatchSession();
  core::UiElementsRoot::OnShow(context, mode);
}

void NotificationsScreen::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UiElementsRoot::VisitJsonFields(visitor);
  visitor.Field("findJobDetailsPanel", findJobDetailsPanel);
  visitor.Field("npcDetailsPanel", npcDetailsPanel);
  visitor.Field("interactionsPanel", interactionsPanel);
  visitor.Field("itemDetailsPanel", itemDetailsPanel);
  visitor.Field("shopItemDetailsPanel", shopItemDetailsPanel);
  visitor.Field("shopPetDetailsPanel", shopPetDetailsPanel);
  visitor.Field("schoolDetailsPanel", schoolDetailsPanel);
  visitor.Field("studyDetailsPanel", studyDetailsPanel);
  visitor.Field("householdVariantDetailsPanel", householdVariantDetailsPanel);
  visitor.Field("buffDetailsPanel", buffDetailsPanel);
  visitor.Field("gameEventPanel", gameEventPanel);
  visitor.Field("settingsPanel", settingsPanel);
  visitor.Field("freeTextPanel", freeTextPanel);
}

void NotificationsScreen::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  core::UiElementsRoot::VisitReferences(visitor);
  // Optional, so a template without some panels still passes; the gap shows up later, when
  // ShowNotification logs an entry of that type.
  visitor.Optional("findJobDetailsPanel", findJobDetailsPanel);
  visitor.Optional("npcDetailsPanel", npcDetailsPanel);
  visitor.Optional("interactionsPanel", interactionsPanel);
  visitor.Optional("itemDetailsPanel", itemDetailsPanel);
  visitor.Optional("shopItemDetailsPanel", shopItemDetailsPanel);
  visitor.Optional("shopPetDetailsPanel", shopPetDetailsPanel);
  visitor.Optional("schoolDetailsPanel", schoolDetailsPanel);
  visitor.Optional("studyDetailsPanel", studyDetailsPanel);
  visitor.Optional("householdVariantDetailsPanel", householdVariantDetailsPanel);
  visitor.Optional("buffDetailsPanel", buffDetailsPanel);
  visitor.Optional("gameEventPanel", gameEventPanel);
  visitor.Optional("settingsPanel", settingsPanel);
  visitor.Optional("freeTextPanel", freeTextPanel);
}

}  // namespace project
