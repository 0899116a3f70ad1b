/*
 * Takes a relation kind's id and settings from its entity and answers questions from those
 * settings. SetEntity comes before any getter is useful, since they read only what it stored.
 */
#include "game/life/relations/Relation.h"

#include "framework/entities/core/Entity.h"
#include "game/life/relations/RelationSettings.h"

namespace project {

void Relation::SetEntity(const core::EntityPtr& entity) {
  MainController::SetEntity(entity);
  // An entity without a blueprint id gives an empty id.
  id = entity->BlueprintId().value_or("");
  relationSettings = entity->GetShared<RelationSettings>();
}

void Relation::Initialize() {
  MainController::Initialize();
  // Announced after the base initialization, so listeners get an initialized relation;
  // shared_from_this needs the relation to be owned by a shared_ptr already.
  PublishInitialized(std::dynamic_pointer_cast<Relation>(shared_from_this()));
}

RelationType Relation::GetRelationType() const { return relationSettings ? relationSettings->relationType : RelationType::None; }
bool Relation::IsAdulterable() const { return relationSettings && relationSettings->isAdulterable; }
bool Relation::IsSendAppearanceToAnalytics() const { return relationSettings && relationSettings->isSendAppearanceToAnalytics; }
bool Relation::IsConsort() const { return relationSettings && relationSettings->isConsort; }
std::string Relation::Name(Gender gender) const { return relationSettings ? relationSettings->Name(gender) : std::string(); }

}  // namespace project
