/*
 * Feeds five entity-reference classes to the registry passed in, one Add per class. Each Add files
 * the class under its own Alias, so a second run over the same registry raises
 * DuplicateKeyException.
 */
#include "framework/entities/references/ReferenceTypes.h"

#include "framework/entities/references/EntityPick.h"
#include "framework/entities/references/EntityReference.h"
#include "framework/entities/references/MultiReferencesComponent.h"
#include "framework/entities/references/ObjectReferences.h"
#include "framework/entities/references/ReferencesComponent.h"

namespace core {

void RegisterReferenceTypes(TypeRegistry& registry) {
  registry.Add<EntityReference>();
  registry.Add<EntityPick>();
  registry.Add<ReferencesComponent>();
  registry.Add<MultiReferencesComponent>();
  registry.Add<ObjectReferences>();
}

}  // namespace core
