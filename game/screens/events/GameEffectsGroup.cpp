/*
 * Shows the effect results of one character under a header that names that character. ShowSelf
 * builds the header from the group's key, and ShowChildren turns the group's results into a list
 * for the base class, one child context per result. Both expect a GameEffectResultsGroup as the
 * context.
 */
#include "game/screens/events/GameEffectsGroup.h"

#include <cctype>
#include <vector>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/Entity.h"
#include "framework/services/localization/CommonLocalizationKeys.h"
#include "framework/services/localization/NameComponent.h"
#include "game/life/SharedWords.h"
#include "game/life/creatures/Creature.h"
#include "game/life/creatures/Hero.h"
#include "game/life/relations/Relation.h"
#include "game/life/relations/RelationsController.h"
#include "game/spine/Game.h"

namespace project {

namespace {

// The cast to unsigned char is needed because std::tolower is undefined for negative values other
// than EOF. It works byte by byte, so multi-byte letters are not lowered as letters.
std::string Lowered(std::string text) {
  for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return text;
}

// Empty when there is no hero, no relations or no relation to this creature; the header then
// leaves that part out.
std::string RelationToHero(const Creature& creature) {
  const auto hero = Game::Hero();
  const auto relations = hero ? hero->Relations() : nullptr;
  const auto relation = relations ? relations->GetRelation(creature) : nullptr;
  return relation ? Lowered(relation->Name(creature.GetGender())) : std::string();
}

}  // namespace

std::string GameEffectsGroup::HeaderText(const core::EntityId& key) {
  const auto keys = SharedWords::Keys();
  const std::string effects = keys ? keys->Effects() : std::string();
  const auto entity = key.IsEmpty() ? nullptr : core::EntityBindingsUtility::Entity(key);
  const auto controller = entity ? core::EntityBindingsUtility::ExistingMainController(*entity) : nullptr;
  // Tested before Creature, so the hero gets the plain header with no name or relation.
  if (std::dynamic_pointer_cast<Hero>(controller)) return effects + ":";
  if (const auto creature = std::dynamic_pointer_cast<Creature>(controller)) {
    const std::string relation = RelationToHero(*creature);
    // With the word "Effects" and a relation "Friend" this gives "Effects (NAME, friend):", and
    // without a relation "Effects (NAME):".
    return effects + " (" + creature->FullName() + (relation.empty() ? std::string() : ", " + relation) + "):";
  }
  const auto name = entity ? entity->GetShared<core::NameComponent>() : nullptr;
  return effects + " (" + (name ? name->Name() : std::string("???")) + "):";
}

void GameEffectsGroup::ShowSelf(const core::UiContext& context, core::TransitionMode) {
  const auto group = context.As<GameEffectResultsGroup>();
  if (const auto label = header.Get(); label && group) label->SetText(HeaderText(group->key));
}

void GameEffectsGroup::ShowChildren(const core::UiContext& context, core::TransitionMode mode) {
  std::vector<core::UiContext> items;
  // Any other context leaves the list empty, so the base class is still called and shows no cards.
  if (const auto group = context.As<GameEffectResultsGroup>())
    for (const auto& result : group->results) items.emplace_back(result);
  core::UiElementsGroup::ShowChildren(core::UiContext(std::move(items)), mode);
}

void GameEffectsGroup::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UiElementsGroup::VisitJsonFields(visitor);
  visitor.Field("header", header);
}

void GameEffectsGroup::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  core::UiElementsGroup::VisitReferences(visitor);
  visitor.Required("header", header);
}

}  // namespace project
