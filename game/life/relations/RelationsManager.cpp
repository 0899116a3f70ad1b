/*
 * Fills and queries a list of weak pointers to relations. PrimeInitialization empties the list and
 * subscribes to relations being initialized; OnBeforeCreated and OnBeforeLoaded then initialize
 * relations, and each one enters the list through that subscription, not through a direct insert.
 * The subscription therefore has to exist before either hook runs. Creation also stores a
 * reference to each relation on the manager's entity, and loading walks those same references to
 * find them again.
 */
#include "game/life/relations/RelationsManager.h"

#include <fmt/format.h>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/entities/messages/EcsDisposableExtensions.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "game/life/relations/AllRelationsSettings.h"
#include "game/life/relations/Relation.h"
#include "game/life/relations/RelationTypeExtensions.h"
#include "platform/core/Log.h"

namespace project {

void RelationsManager::SetEntity(const core::EntityPtr& entity) {
  MainController::SetEntity(entity);
  allRelationsSettings = entity->GetShared<AllRelationsSettings>();
}

void RelationsManager::Initialize() {
  MainController::Initialize();
  // The cast hands subscribers a RelationsManager pointer; shared_from_this needs this object to
  // be owned by a shared_ptr already.
  PublishInitialized(std::dynamic_pointer_cast<RelationsManager>(shared_from_this()));
}

void RelationsManager::PrimeInitialization() {
  MainController::PrimeInitialization();
  // Dropping earlier entries keeps a repeated priming from listing a relation twice.
  allRelations.clear();
  // Weak: the subscription lives with the entity, which the bindings keep beside this controller.
  std::weak_ptr<RelationsManager> self = std::dynamic_pointer_cast<RelationsManager>(shared_from_this());
  const auto subscription = OnInitialized<Relation>(core::DimensionsUtility::GetDimensionBroker(*e))
                                .Subscribe([self](const std::shared_ptr<Relation>& relation) {
                                  if (const auto manager = self.lock()) manager->allRelations.push_back(relation);
                                });
  // Ties the subscription to the entity, since the local handle is gone when this method returns.
  core::EcsDisposableExtensions::AddToEntity(subscription, *e);
}

void RelationsManager::OnBeforeCreated() {
  MainController::OnBeforeCreated();
  // Without settings there are no ids to create, so the dimension is not asked for either.
  if (!allRelationsSettings) return;
  const auto dimension = core::DimensionsUtility::RequireDimension(*e);
  for (const std::string& id : allRelationsSettings->relationIds) {
    const auto relation = std::dynamic_pointer_cast<Relation>(core::ECF::CreateWithEntityBuilder(id, dimension));
    if (!relation) {
      // An id that cannot be built, or builds something other than a Relation, is logged and
      // skipped; the remaining ids are still created.
      platform::Log::Error(id + " was not created.");
      continue;
    }
    // This call is what puts the relation in allRelations, by way of the subscription above.
    relation->Initialize();
    // OnBeforeLoaded reads this list back under the same alias; a relation left out here would be
    // missing from the catalogue after a load.
    core::EntityReferenceUtility::AddMultiRef(*e, relation->GetEntity(), core::TypeAlias::Relation);
  }
}

void RelationsManager::OnBeforeLoaded() {
  MainController::OnBeforeLoaded();
  // A copy: initializing a kind must not disturb the walk.
  const std::vector<core::EntityId> ids = core::EntityReferenceUtility::GetMultiRefs(*e, core::TypeAlias::Relation)->Items();
  for (const core::EntityId& id : ids) {
    const core::EntityPtr entity = core::EntityBindingsUtility::Entity(id);
    // A reference whose entity is gone costs one log line and does not stop the other relations
    // from loading.
    if (!entity) {
      platform::Log::Error(fmt::format("Can't find {0} with guid {1}", "Relation", id.guid));
      continue;
    }
    if (const auto relation = std::dynamic_pointer_cast<Relation>(core::EntityBindingsUtility::MainController(*entity)))
      relation->Initialize();
  }
}

std::vector<std::shared_ptr<Relation>> RelationsManager::AllRelations() const {
  std::vector<std::shared_ptr<Relation>> relations;
  // Expired entries are passed over but stay in allRelations, so its size may exceed the number of
  // relations returned.
  for (const auto& each : allRelations)
    if (auto relation = each.lock()) relations.push_back(std::move(relation));
  return relations;
}

std::shared_ptr<Relation> RelationsManager::GetRelation(const std::string& id) const {
  for (const auto& each : allRelations)
    if (auto relation = each.lock(); relation && relation->Id() == id) return relation;
  return nullptr;
}

std::vector<std::shared_ptr<Relation>> RelationsManager::GetRelations(RelationType type) const {
  std::vector<std::shared_ptr<Relation>> relations;
  // Moving empties only the temporary list that AllRelations built; the catalogue's own weak
  // pointers are untouched.
  for (auto& relation : AllRelations())
    if (RelationTypeExtensions::OfType(relation->GetRelationType(), type)) relations.push_back(std::move(relation));
  return relations;
}

std::vector<std::shared_ptr<Relation>> RelationsManager::GetRelations(const std::vector<std::string>& ids) const {
  std::vector<std::shared_ptr<Relation>> relations;
  relations.reserve(ids.size());
  // Each id is a separate walk of the catalogue, and an id given twice yields the same relation
  // twice.
  for (const std::string& id : ids) relations.push_back(GetRelation(id));
  return relations;
}

}  // namespace project
