/*
 * Adds the pet classes to the two registries handed in by the caller. Components that blueprints
 * can carry appear in both functions, as a type and through their builder.
 */
#include "game/life/pets/PetsTypes.h"

#include "framework/entities/core/ComponentBuilderKinds.h"
#include "framework/foundation/registry/TypeRegistry.h"
#include "game/life/pets/BreedComponent.h"
#include "game/life/pets/BreedComponentBuilder.h"
#include "game/life/pets/Pet.h"
#include "game/life/pets/PetSettings.h"
#include "game/life/pets/PetSettingsBuilder.h"
#include "game/life/pets/PetStatusComponent.h"
#include "game/life/pets/PetStatusComponentBuilder.h"
#include "game/life/pets/PetsController.h"
#include "game/life/pets/PetsNumberStat.h"
#include "game/life/pets/PetsNumberStatBuilder.h"

namespace project {

void RegisterPetsTypes(core::TypeRegistry& registry) {
  registry.Add<Pet>();
  registry.Add<PetsController>();
  registry.Add<PetSettings>();
  registry.Add<PetStatusComponent>();
  registry.Add<BreedComponent>();
  registry.Add<PetsNumberStat>();
}

// Four of the six types above have a builder here; Pet and PetsController are controllers and are
// registered as types only.
void RegisterPetsBuilders(core::ComponentBuilderKinds& kinds) {
  kinds.Add<PetSettingsBuilder>();
  kinds.Add<PetStatusComponentBuilder>();
  kinds.Add<BreedComponentBuilder>();
  kinds.Add<PetsNumberStatBuilder>();
}

}  // namespace project
