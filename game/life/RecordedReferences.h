#pragma once

#include <memory>
#include <vector>

#include "framework/entities/core/Entity.h"
#include "framework/entities/references/EntityIdSet.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/entities/references/MultiReferencesComponent.h"

namespace project {

// The ids an entity records under a multi-reference alias, read without adding the component or the
// set, so an entity that never had any saves again byte for byte.
class RecordedReferences {
 public:
  static std::vector<core::EntityId> Ids(const core::Entity& entity, core::TypeAlias alias) {
    const auto multiReferences = entity.Get<core::MultiReferencesComponent>();
    const auto recorded = multiReferences ? multiReferences->Find(alias) : nullptr;
    return recorded ? recorded->Items() : std::vector<core::EntityId>{};
  }
  // Their main controllers as GetMultiRefsMains makes them, with nothing added when none is recorded.
  template <class T>
  static std::vector<std::shared_ptr<T>> Mains(core::Entity& entity, core::TypeAlias alias) {
    if (Ids(entity, alias).empty()) return {};
    return core::EntityReferenceUtility::GetMultiRefsMains<T>(entity, alias);
  }
};

}  // namespace project
