/*
 * Shows one character in full: texts written once per show, and bars that follow the character's
 * stats. OnShow makes sure the buttons are set, stores the character weakly, builds the two
 * description blocks and then subscribes to each stat it has a bar for. The subscriptions reach
 * the panel through a handle and the buttons reach the character through the weak pointer, so
 * neither side owns the other. Both buttons work through the notification stack, one removing this
 * panel's entry, the other adding the interactions entry.
 */
#include "game/screens/relations/NpcDetailsPanel.h"

#include <string>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/foundation/utilities/KiloNumbers.h"
#include "framework/services/localization/CommonLocalizationKeys.h"
#include "framework/ui/elements/ObservableTriggerExtensions.h"
#include "game/events/jobs/Company.h"
#include "game/events/jobs/Job.h"
#include "game/events/jobs/Vacancy.h"
#include "game/life/SharedWords.h"
#include "game/life/creatures/HappinessStat.h"
#include "game/life/creatures/HealthStat.h"
#include "game/life/races/Race.h"
#include "game/life/relations/Relation.h"
#include "game/life/skills/SkillsProfileComponent.h"
#include "game/life/social/AttractionStat.h"
#include "game/life/social/FriendshipAndRomance.h"
#include "game/life/social/FriendshipStat.h"
#include "game/life/social/RomanceStat.h"
#include "game/life/turns/GameplaySettings.h"
#include "game/screens/hero/BarFill.h"
#include "game/screens/notifications/NotificationsScreen.h"
#include "game/screens/relations/CharacterNotifications.h"
#include "platform/engine/objects/ObjectHandle.h"

namespace project {

namespace {

// Filled by position in SharedLabels, so the order of the members and the order of the keys there
// must change together.
struct Words {
  std::string race, gender, relations, bodyType, sexOrientation, hobby, workPlace, workPosition, skills;
};

Words SharedLabels() {
  const auto keys = SharedWords::Keys();
  // Missing keys give empty labels; the description blocks keep their separators and values.
  if (!keys) return {};
  return {keys->Race(),           keys->Gender(), keys->Relations(), keys->BodyType(), keys->SexOrientation(),
          keys->Hobby(),          keys->WorkPlace(), keys->WorkPosition(), keys->Skills()};
}

// Skips a reference that resolves to nothing, so callers can pass any of the panel's texts without
// a check; SetFill does the same for bars.
void SetText(const platform::SceneReference<platform::Text>& text, std::string value) {
  if (const auto target = text.Get()) target->SetText(std::move(value));
}

void SetFill(const platform::SceneReference<platform::Image>& bar, float fill) {
  if (const auto target = bar.Get()) target->SetFillAmount(fill);
}

std::string Whole(float value) { return core::KiloNumbers::WholeGrouped(value); }

// "{0:N0}/{1:N0}" of the value and its maximum, and the bar filled to their ratio.
void ShowValueOfMax(const core::FloatStat& stat, const platform::SceneReference<platform::Text>& text,
                    const platform::SceneReference<platform::Image>& bar) {
  // A stat at 75 of 100 reads "75/100" with the bar at three quarters.
  SetText(text, Whole(stat.Current()) + "/" + Whole(stat.Max()));
  SetFill(bar, BarFill(stat.Current(), stat.Max()));
}

// "{0:N0}" of the value alone.
void ShowValue(const core::FloatStat& stat, const platform::SceneReference<platform::Text>& text,
               const platform::SceneReference<platform::Image>& bar) {
  // A stat at 30 of 100 reads "30", but the bar still needs the maximum to reach three tenths.
  SetText(text, Whole(stat.Current()));
  SetFill(bar, BarFill(stat.Current(), stat.Max()));
}

// The character holds its job as an entity, and the Job is that entity's main controller. The
// result is null without a job, or when the main controller is of another type; Description2 then
// writes "-" for work place and position.
std::shared_ptr<Job> CurrentJobOf(const Npc& character) {
  const auto entity = character.CurrentJob();
  return entity ? std::dynamic_pointer_cast<Job>(core::EntityBindingsUtility::MainController(*entity)) : nullptr;
}

}  // namespace

// The listeners, the prepared flag and the character are left at their defaults. Copying the flag
// from a prepared panel would make Prepare return early in the clone and leave its buttons without
// actions.
NpcDetailsPanel::NpcDetailsPanel(const NpcDetailsPanel& other)
    : core::UIElementOf<Npc>(other),
      platform::ITemplateReferences(other),
      icon(other.icon),
      headerText(other.headerText),
      description1Text(other.description1Text),
      description2Text(other.description2Text),
      healthText(other.healthText),
      healthPB(other.healthPB),
      happinessText(other.happinessText),
      happinessPB(other.happinessPB),
      attractionText(other.attractionText),
      attractionPB(other.attractionPB),
      friendshipGroup(other.friendshipGroup),
      friendshipText(other.friendshipText),
      friendshipPB(other.friendshipPB),
      romanceGroup(other.romanceGroup),
      romanceText(other.romanceText),
      romancePB(other.romancePB),
      closeButton(other.closeButton),
      interactionsButton(other.interactionsButton) {}

// A missing race or relation leaves an empty value after its label, so the order of the entries
// stays the same for every character. The age comes last and gets no label here, only what AgeText
// returns.
std::string NpcDetailsPanel::Description1(const Npc& character) {
  const Words words = SharedLabels();
  const auto race = character.GetRace();
  const auto relation = character.GetRelation();
  return words.race + ": " + (race ? race->Name() : std::string()) + "\n" + words.gender + ": " + character.GenderName() + "\n" +
         words.relations + ": " + (relation ? relation->Name(character.GetGender()) : std::string()) + "\n" + character.AgeText();
}

// Null settings close all three age gates. A character who passes the job gate must have an
// entity, as the skills lookup dereferences it.
std::string NpcDetailsPanel::Description2(const Npc& character, const GameplaySettings* settings) {
  const Words words = SharedLabels();
  const int age = character.Age();
  const auto bodyType = character.GetBodyType();
  std::string text = words.bodyType + ": " + (bodyType ? bodyType->Name() : std::string());
  // "?" marks an orientation not yet revealed at this age, while "-" in the entries below stands
  // for nothing to show.
  text += "\n" + words.sexOrientation + ": " + (settings && settings->IsSexOrientationAge(age) ? character.SexOrientationName() : "?");
  text += "\n" + words.hobby + ": " + (settings && settings->IsHobbyAge(age) ? character.HobbiesText() : "-");
  // Below job age the block ends after body type, orientation and hobbies, so a child gets three
  // entries and no row of dashes; from job age on there are six.
  if (!settings || !settings->IsJobAge(age)) return text;
  const auto job = CurrentJobOf(character);
  const auto company = job ? job->GetCompany() : nullptr;
  const auto vacancy = job ? job->GetVacancy() : nullptr;
  const auto profile = character.GetEntity()->Get<SkillsProfileComponent>();
  const std::string skills = profile ? profile->SkillsText() : std::string();
  text += "\n" + words.workPlace + ": " + (company ? company->Name() : "-");
  text += "\n" + words.workPosition + ": " + (vacancy ? vacancy->Name() : "-");
  // A character without a skills profile and one whose profile has no text both end up with "-".
  text += "\n" + words.skills + ": " + (skills.empty() ? "-" : skills);
  return text;
}

void NpcDetailsPanel::OnCreated() {
  core::UIElementOf<Npc>::OnCreated();
  Prepare();
}

void NpcDetailsPanel::Prepare() {
  // Both OnCreated and OnShow call this, and only the first call sets the listeners.
  if (prepared) return;
  prepared = true;
  // The listeners belong to the panel, so they hold a handle to it and check it at each press
  // instead of owning the panel.
  const platform::ObjectHandle<NpcDetailsPanel> self(std::dynamic_pointer_cast<NpcDetailsPanel>(shared_from_this()));
  closeListener.Set(closeButton.Get(), [self] {
    if (const auto panel = self.Get()) panel->RemoveNotification();
  });
  interactionsListener.Set(interactionsButton.Get(), [self] {
    if (const auto panel = self.Get()) panel->OpenInteractions();
  });
}

void NpcDetailsPanel::RemoveNotification() {
  const auto character = npc.lock();
  // Forgotten before the stack is told, so anything that runs during the removal already finds no
  // character, and a second call has nothing left to remove.
  npc.reset();
  const auto stack = NotificationsScreen::Get();
  if (character && stack) stack->RemoveNotification(character, NotificationType::NpcDetails);
}

void NpcDetailsPanel::OpenInteractions() {
  const auto character = npc.lock();
  const auto stack = NotificationsScreen::Get();
  // Add gives the interactions entry its own death watch, independent of the one on the details
  // entry; pressing again while the interactions are on top adds nothing.
  if (character && stack) CharacterNotifications::Add(*stack, character, NotificationType::Interaction);
}

// Needs a character: the pointer is dereferenced without a check.
void NpcDetailsPanel::OnShow(std::shared_ptr<Npc> character) {
  Prepare();
  npc = character;
  if (const auto image = icon.Get()) image->SetPicture(character->Avatar());
  SetText(headerText, character->FullName());
  SetText(description1Text, Description1(*character));
  // The raw settings pointer is used only inside this call, so it need not outlive the statement.
  SetText(description2Text, Description2(*character, GameplaySettings::Current().get()));
  FollowBars(*character);
}

// Without the purge bound, a panel shown for a second character would go on drawing the first
// one's stats over the new ones. The character must have an entity.
template <class Stat>
void NpcDetailsPanel::Follow(Npc& character, std::function<void(const core::FloatStat&)> refresh) {
  core::ObservableTriggerExtensions::UntilPurge(core::EcsReactiveExtensions::OnChanged<Stat>(*character.GetEntity(), true), *this)
      .Subscribe([refresh = std::move(refresh)](const core::Changed<Stat>& change) {
        // A change can arrive without a component; the bar then keeps what it last showed.
        if (change.component) refresh(*change.component);
      });
}

void NpcDetailsPanel::FollowBars(Npc& character) {
  // Each callback looks the panel up anew, since the stat streams belong to the character's entity
  // and not to the panel.
  const platform::ObjectHandle<NpcDetailsPanel> self(std::dynamic_pointer_cast<NpcDetailsPanel>(shared_from_this()));
  Follow<HealthStat>(character, [self](const core::FloatStat& stat) {
    if (const auto panel = self.Get()) ShowValueOfMax(stat, panel->healthText, panel->healthPB);
  });
  Follow<HappinessStat>(character, [self](const core::FloatStat& stat) {
    if (const auto panel = self.Get()) ShowValueOfMax(stat, panel->happinessText, panel->happinessPB);
  });
  Follow<AttractionStat>(character, [self](const core::FloatStat& stat) {
    if (const auto panel = self.Get()) ShowValue(stat, panel->attractionText, panel->attractionPB);
  });

  // The character may have no feelings object at all, which counts as having neither friendship
  // nor romance.
  const auto& feelings = character.GetFriendshipAndRomance();
  const bool hasFriendship = feelings && feelings->HasFriendship();
  const bool hasRomance = feelings && feelings->HasRomance();
  // Set both ways at each show, because a panel used before may still have a group switched on or
  // off for another character.
  if (const auto group = friendshipGroup.Get()) group->SetActive(hasFriendship);
  if (const auto group = romanceGroup.Get()) group->SetActive(hasRomance);
  // Only stats the character has are followed: with friendship but no romance there are four
  // subscriptions, the three above and this one, and the romance group stays hidden.
  if (hasFriendship)
    Follow<FriendshipStat>(character, [self](const core::FloatStat& stat) {
      if (const auto panel = self.Get()) ShowValue(stat, panel->friendshipText, panel->friendshipPB);
    });
  if (hasRomance)
    Follow<RomanceStat>(character, [self](const core::FloatStat& stat) {
      if (const auto panel = self.Get()) ShowValue(stat, panel->romanceText, panel->romancePB);
    });
}

// The names are the keys the designer's values are stored under, so renaming one here cuts it off
// from existing data.
void NpcDetailsPanel::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UIElementOf<Npc>::VisitJsonFields(visitor);
  visitor.Field("icon", icon);
  visitor.Field("headerText", headerText);
  visitor.Field("description1Text", description1Text);
  visitor.Field("description2Text", description2Text);
  visitor.Field("healthText", healthText);
  visitor.Field("healthPB", healthPB);
  visitor.Field("happinessText", happinessText);
  visitor.Field("happinessPB", happinessPB);
  visitor.Field("attractionText", attractionText);
  visitor.Field("attractionPB", attractionPB);
  visitor.Field("friendshipGroup", friendshipGroup);
  visitor.Field("friendshipText", friendshipText);
  visitor.Field("friendshipPB", friendshipPB);
  visitor.Field("romanceGroup", romanceGroup);
  visitor.Field("romanceText", romanceText);
  visitor.Field("romancePB", romancePB);
  visitor.Field("closeButton", closeButton);
  visitor.Field("interactionsButton", interactionsButton);
}

// Names the same references as VisitJsonFields; a new one has to be added to both, and to the copy
// constructor so that clones keep it. The friendship and romance parts are required too, although
// some characters leave them hidden.
void NpcDetailsPanel::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Required("icon", icon);
  visitor.Required("headerText", headerText);
  visitor.Required("description1Text", description1Text);
  visitor.Required("description2Text", description2Text);
  visitor.Required("healthText", healthText);
  visitor.Required("healthPB", healthPB);
  visitor.Required("happinessText", happinessText);
  visitor.Required("happinessPB", happinessPB);
  visitor.Required("attractionText", attractionText);
  visitor.Required("attractionPB", attractionPB);
  visitor.Required("friendshipGroup", friendshipGroup);
  visitor.Required("friendshipText", friendshipText);
  visitor.Required("friendshipPB", friendshipPB);
  visitor.Required("romanceGroup", romanceGroup);
  visitor.Required("romanceText", romanceText);
  visitor.Required("romancePB", romancePB);
  visitor.Required("closeButton", closeButton);
  visitor.Required("interactionsButton", interactionsButton);
}

}  // namespace project
