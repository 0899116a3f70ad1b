/*
 * Lists the events that can be started on a character, an item or the courses, and hands them to a
 * group of cards. OnShow stores the target, ListFor picks the matching Offer method by the
 * target's type, and each of these sets the header and appends to offers. The group then gets that
 * list as its items, and since the cards refer to them weakly, offers has to keep them for as long
 * as the cards are in use. Closing goes through the notifications stack and not through a direct
 * hide.
 */
#include "game/screens/interactions/InteractionsPanel.h"

#include <string>

#include "game/events/gameevents/GameEventsManager.h"
#include "game/events/items/Item.h"
#include "game/events/school/Courses.h"
#include "game/life/GameManagers.h"
#include "game/life/creatures/Npc.h"
#include "game/screens/notifications/NotificationsScreen.h"
#include "platform/core/Log.h"
#include "platform/engine/objects/ObjectHandle.h"

namespace project {

namespace {

constexpr core::TransitionMode OpenOrClose = core::TransitionMode::OpenOrClose;

}  // namespace

InteractionsPanel::InteractionsPanel(const InteractionsPanel& other)
    : core::UIElementOf<core::MainController>(other),
      core::ILocalizationKeysSource(other),
      platform::ITemplateReferences(other),
      headerText(other.headerText),
      acceptableGameEventsGroup(other.acceptableGameEventsGroup),
      closeButton(other.closeButton),
      npcHeaderPostfix(other.npcHeaderPostfix),
      itemHeaderPostfix(other.itemHeaderPostfix) {}

void InteractionsPanel::OnCreated() {
  core::UIElementOf<core::MainController>::OnCreated();
  Prepare();
}

void InteractionsPanel::Prepare() {
  if (prepared) return;
  prepared = true;
  // The action goes through a handle and looks the panel up at the press, so a press after the
  // panel is gone does nothing.
  const platform::ObjectHandle<InteractionsPanel> self(std::dynamic_pointer_cast<InteractionsPanel>(shared_from_this()));
  closeListener.Set(closeButton.Get(), [self] {
    if (const auto panel = self.Get()) panel->Close();
  });
}

// Removes the stack's entry for this target and kind instead of hiding the panel, so the stack and
// the screen stay in step. With the target or the stack gone there is no entry to name, and
// nothing happens.
void InteractionsPanel::Close() {
  const auto target = currentObj.lock();
  const auto stack = NotificationsScreen::Get();
  if (target && stack) stack->RemoveNotification(target, NotificationType::Interaction);
}

void InteractionsPanel::OnShow(std::shared_ptr<core::MainController> target) {
  Prepare();
  currentObj = target;
  // The Offer methods only append, so without this the events of the previous target would be
  // listed again. It also drops the last owner held here of the old offers, and a card still
  // referring to one finds nothing.
  offers.clear();
  if (!ListFor(target)) {
    platform::Log::Error("Not implemented");
    return;
  }
  if (const auto group = acceptableGameEventsGroup.Get()) {
    std::vector<core::UiContext> items(offers.begin(), offers.end());
    group->Show(core::UiContext(std::move(items)), OpenOrClose);
  }
}

// The result tells whether the target's type is known, not whether it offers anything: a character
// without acceptable events gives true, and the group is shown with an empty list.
bool InteractionsPanel::ListFor(const std::shared_ptr<core::MainController>& target) {
  if (const auto npc = std::dynamic_pointer_cast<Npc>(target)) {
    OfferNpc(*npc);
    return true;
  }
  if (const auto item = std::dynamic_pointer_cast<Item>(target)) {
    OfferItem(*item);
    return true;
  }
  if (const auto courses = std::dynamic_pointer_cast<Courses>(target)) {
    OfferCourses(*courses);
    return true;
  }
  return false;
}

void InteractionsPanel::OfferNpc(const Npc& npc) {
  // The header is set before the manager is looked up, so it names the character even when no
  // events can be listed. A name "Neighbour" and a postfix "actions" give "Neighbour: actions".
  if (const auto label = headerText.Get()) label->SetText(npc.Name() + ": " + npcHeaderPostfix.Localize());
  const auto events = GameManagers::Find<GameEventsManager>();
  if (!events) return;
  for (const auto& event : events->GetAcceptableEvents(npc.GetEntity(), true)) Offer(event, npc.GetEntity(), core::TypeAlias::Npc);
}

void InteractionsPanel::OfferItem(const Item& item) {
  if (const auto label = headerText.Get()) label->SetText(item.Name() + ": " + itemHeaderPostfix.Localize());
  // An item brings its own events, so the check made for a character by the manager is made here,
  // against the item's entity; null entries are skipped.
  for (const auto& event : item.GameEvents())
    if (event && event->IsAcceptable(item.GetEntity().get(), true)) Offer(event, item.GetEntity(), core::TypeAlias::Item);
}

void InteractionsPanel::OfferCourses(const Courses& courses) {
  if (const auto label = headerText.Get()) label->SetText(courses.Name());
  // Courses have no target entity, so null is passed. The Courses context is what makes LostTarget
  // accept that: with another context the same offer would count as lost and its button would stay
  // off.
  for (const auto& event : courses.CoursesGameEvents())
    if (event && event->IsAcceptable(true)) Offer(event, nullptr, core::TypeAlias::Courses);
}

void InteractionsPanel::Offer(const std::shared_ptr<GameEvent>& event, const core::EntityPtr& target, core::TypeAlias context) {
  // The event and the target become weak pointers inside the offer, while the offer itself is
  // owned by this list.
  offers.push_back(std::make_shared<GameEventAndTargetInfo>(GameEventAndTargetInfo{event, target, context}));
}

void InteractionsPanel::OnHide(core::TransitionMode mode) {
  core::UIElementOf<core::MainController>::OnHide(mode);
  // Only the cards are hidden; offers and the target stay as they are until the next show.
  if (const auto group = acceptableGameEventsGroup.Get()) group->Hide(OpenOrClose);
}

// Both postfixes are given whatever the target is, so a further localizable text on this panel has
// to be added here as well as to VisitJsonFields and the copy constructor.
std::vector<core::LocalizationKeyValuePair> InteractionsPanel::LocalizationKeyValue() const {
  return {npcHeaderPostfix.LocalizationKeyValue(), itemHeaderPostfix.LocalizationKeyValue()};
}

void InteractionsPanel::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UIElementOf<core::MainController>::VisitJsonFields(visitor);
  visitor.Field("headerText", headerText);
  visitor.Field("acceptableGameEventsGroup", acceptableGameEventsGroup);
  visitor.Field("closeButton", closeButton);
  visitor.Field("npcHeaderPostfix", npcHeaderPostfix);
  visitor.Field("itemHeaderPostfix", itemHeaderPostfix);
}

void InteractionsPanel::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Required("headerText", headerText);
  visitor.Required("acceptableGameEventsGroup", acceptableGameEventsGroup);
  visitor.Required("closeButton", closeButton);
}

}  // namespace project
