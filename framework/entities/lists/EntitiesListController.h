#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/controllers/MainController.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/lists/EntitiesListLog.h"
#include "framework/entities/messages/EcsDisposableExtensions.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "platform/core/Exceptions.h"

namespace core {

// Base of the catalog managers: its entity owns one element entity per blueprint id of its list
// component U, recorded as multi references under ElementTypeAlias, each pointing back at the list under
// Invoker. A new game creates the elements from the ids; a load re-initializes the recorded ones. The
// elements' main controllers (class T) are listed as they announce Initialized<T> on the game's broker,
// so T's Initialize must publish itself typed as T. Nested catalogs build depth first.
template <class T, class U>
class EntitiesListController : public MainController {
 public:
  // In the order the elements announced their initialization.
  const std::vector<std::shared_ptr<T>>& Elements() const { return elements; }
  // The first element made from the blueprint, or nothing.
  std::shared_ptr<T> GetElementById(const std::string& id) const {
    const auto found = elementsByIdsDict.find(id);
    return found == elementsByIdsDict.end() || found->second.empty() ? nullptr : found->second.front();
  }
  // GetElementById of each id in order; nothing at the places of ids without an element.
  std::vector<std::shared_ptr<T>> GetElementByIds(const std::vector<std::string>& ids) const {
    std::vector<std::shared_ptr<T>> found;
    found.reserve(ids.size());
    for (const std::string& id : ids) found.push_back(GetElementById(id));
    return found;
  }
  // Every element made from the blueprint, or nothing.
  const std::vector<std::shared_ptr<T>>* GetElementsById(const std::string& id) const {
    const auto found = elementsByIdsDict.find(id);
    return found == elementsByIdsDict.end() ? nullptr : &found->second;
  }

  // The type alias of the element entities, also the context of the list's multi references.
  virtual TypeAlias ElementTypeAlias() const = 0;

  void SetEntity(const EntityPtr& entity) override {
    MainController::SetEntity(entity);
    entitiesListComponent = entity->GetShared<U>();
  }

 protected:
  void PrimeInitialization() override {
    MainController::PrimeInitialization();
    const std::weak_ptr<IEntityController> weakSelf = weak_from_this();
    const auto subscription = OnInitialized<T>().Subscribe([weakSelf](const std::shared_ptr<T>& element) {
      if (const auto self = std::dynamic_pointer_cast<EntitiesListController>(weakSelf.lock())) self->TakeElement(element);
    });
    EcsDisposableExtensions::AddToEntity(subscription, *e);
    PublishInitialized(std::dynamic_pointer_cast<EntitiesListController>(shared_from_this()));
  }

  void OnBeforeCreated() override {
    MainController::OnBeforeCreated();
    if (!entitiesListComponent) return;
    // A copy: creating elements must not see the list change under it.
    const std::vector<std::string> ids = entitiesListComponent->Ids();
    for (const std::string& id : ids) CreateElement(id);
  }

  void OnBeforeLoaded() override {
    MainController::OnBeforeLoaded();
    const std::vector<EntityId> ids = EntityReferenceUtility::GetMultiRefs(*e, ElementTypeAlias())->Items();
    for (const EntityId& id : ids) ReinitializeElement(id);
  }

  std::vector<std::shared_ptr<T>> elements;
  std::map<std::string, std::vector<std::shared_ptr<T>>, std::less<>> elementsByIdsDict;
  std::shared_ptr<U> entitiesListComponent;

 private:
  void TakeElement(const std::shared_ptr<T>& element) {
    if (!element || !element->GetEntity()) return;
    const Entity& elementEntity = *element->GetEntity();
    if (!EntityReferenceUtility::GetMultiRefs(*e, ElementTypeAlias())->Contains(elementEntity.Id())) return;
    auto& sameBlueprint = elementsByIdsDict[elementEntity.BlueprintId().value_or(std::string())];
    if (std::find(sameBlueprint.begin(), sameBlueprint.end(), element) != sameBlueprint.end()) {
      // A repeated announcement must not list the element twice.
      EntitiesListLog::AlreadyListed(element->ToString());
      return;
    }
    sameBlueprint.push_back(element);
    elements.push_back(element);
  }

  void CreateElement(const std::string& blueprintId) {
    const MainControllerPtr created = ECF::CreateWithEntityBuilder(blueprintId);
    const auto element = std::dynamic_pointer_cast<T>(created);
    if (!element) {
      EntitiesListLog::BlueprintNotFound(blueprintId, ToString());
      return;
    }
    const EntityPtr elementEntity = element->GetEntity();
    EntityReferenceUtility::AddMultiRef(*e, elementEntity, ElementTypeAlias());
    EntityReferenceUtility::AddRef(*elementEntity, e, TypeAlias::Invoker);
    element->Initialize();
  }

  void ReinitializeElement(const EntityId& id) {
    const EntityPtr elementEntity = EntityBindingsUtility::Entity(id);
    if (!elementEntity) {
      EntitiesListLog::EntityNotFound(id);
      return;
    }
    const MainControllerPtr main = EntityBindingsUtility::MainController(*elementEntity);
    const auto element = std::dynamic_pointer_cast<T>(main);
    if (!element)
      throw platform::InvalidCastException(elementEntity->ToString() + "'s main controller does not belong to the catalog " + ToString());
    element->Initialize();
  }
};

}  // namespace core
