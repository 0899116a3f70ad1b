#pragma once

#include <memory>
#include <optional>

#include "framework/ui/elements/UiElementsRoot.h"
#include "game/screens/events/GameEventPanel.h"
#include "game/screens/notifications/Notification.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/reactive/IDisposable.h"
#include "platform/reactive/ReactiveCollection.h"

namespace core {
class SessionController;
}

namespace project {

// The stack of modal detail panels: every part of the game opens and closes a panel by adding and
// removing a (target, type) entry here. The newest entry is current: its type's panel shows its target
// above the transparent background screen, and when it goes the newest survivor shows again. Each
// type has one panel; a panel slot the template leaves unset (the panels of mechanics not built yet)
// logs and shows nothing. An entry whose target is an entity's main controller leaves when that entity
// is about to be destroyed; when the session the entries were added in closes (its session controller
// goes), the stack empties and every panel is hidden, so a reload never shows a panel of the old game.
// The screen's own show and hide do nothing; it owns no game state.
// Designer fields: the thirteen panel paths, each optional ("findJobDetailsPanel", ... "freeTextPanel").
class NotificationsScreen final : public core::UiElementsRoot {
 public:
  NotificationsScreen() = default;
  // The panel references; no entries.
  NotificationsScreen(const NotificationsScreen& other);
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<NotificationsScreen>(*this); }

  platform::SceneReference<core::UIElement> findJobDetailsPanel;
  platform::SceneReference<core::UIElement> npcDetailsPanel;
  platform::SceneReference<core::UIElement> interactionsPanel;
  platform::SceneReference<core::UIElement> itemDetailsPanel;
  platform::SceneReference<core::UIElement> shopItemDetailsPanel;
  platform::SceneReference<core::UIElement> shopPetDetailsPanel;
  platform::SceneReference<core::UIElement> schoolDetailsPanel;
  platform::SceneReference<core::UIElement> studyDetailsPanel;
  platform::SceneReference<core::UIElement> householdVariantDetailsPanel;
  platform::SceneReference<core::UIElement> buffDetailsPanel;
  platform::SceneReference<GameEventPanel> gameEventPanel;
  platform::SceneReference<core::UIElement> settingsPanel;
  platform::SceneReference<core::UIElement> freeTextPanel;

  core::UiElementType GetUiElementType() const override { return core::UiElementType::Notifications; }

  // The screen manager's notifications screen, made on first use; nothing without a manager or a row.
  static std::shared_ptr<NotificationsScreen> Get();
  // Hands the game-event manager's showable instances to Get()'s stack, and their removal.
  static void ServeGameEvents();

  // Makes (target, type) the top entry and shows its panel; nothing when it is already current. An
  // older equal entry is taken out first.
  void AddNotification(const NotificationTarget& target, NotificationType type);
  // Takes out the oldest equal entry; when it was current, the newest survivor shows.
  void RemoveNotification(const NotificationTarget& target, NotificationType type);

  const std::optional<Notification>& CurrentNotification() const { return currentNotification; }
  const platform::ReactiveCollection<Notification>& Notifications() const { return notifications; }
  // The type's panel; nothing for an unset slot or a type without a panel.
  std::shared_ptr<core::UIElement> PanelOf(NotificationType type) const;

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  // Every panel starts hidden, its hide handlers run once.
  void OnCreated() override;
  void OnDestroyed() override;
  void OnShow(const core::UiContext& context, core::TransitionMode mode) override;
  void ShowSelf(const core::UiContext&, core::TransitionMode) override {}
  void HideSelf(core::TransitionMode) override {}
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  void SetCurrentNotification(std::optional<Notification> value);
  void ShowNotification(const Notification& entry);
  void HideNotification(const Notification& entry);
  void WatchDestruction(const Notification& entry);
  void WatchSession();
  void CloseSession();
  void HideAllPanels();

  platform::ReactiveCollection<Notification> notifications;
  std::optional<Notification> currentNotification;
  std::weak_ptr<core::SessionController> watchedSession;
  platform::Disposable sessionWatch;
};

}  // namespace project
