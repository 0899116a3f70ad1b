/*
 * Generates a pet from petId and offers it to the target's PetsController, which is created if the
 * target has none yet. A missing target, a pet that cannot be generated and a refused pet all end
 * in Fail.
 */
#include "game/events/effects/items/PetGameEffect.h"

#include "framework/entities/core/Entity.h"
#include "framework/ui/text/Glyphs.h"
#include "game/life/pets/Pet.h"
#include "game/life/pets/PetsController.h"
#include "platform/core/Log.h"

namespace project {

std::vector<std::shared_ptr<GameEffectResult>> PetGameEffect::OnCalculate() {
  const core::EntityPtr target = Target();
  if (!target) return GameEffectResult::Fail();
  const auto pet = Pet::Generate(petId);
  if (!pet) return GameEffectResult::Fail();
  if (!target->GetOrCreate<PetsController>()->TryAddPet(pet, false)) {
    platform::Log::Error(target->ToString() + " has all the pets it may have: " + pet->GetEntity()->ToString() + " is not given");
    // The pet already exists when it is refused, so it is destroyed here; otherwise it would
    // remain without an owner.
    pet->Destroy();
    return GameEffectResult::Fail();
  }
  // A pet named Rex of the breed Beagle gives "Rex (Beagle)".
  return GameEffectExtensions::GetResult(*this, pet->Name() + " (" + pet->Breed() + ")");
}

std::string PetGameEffect::IconText(const GameEffectResult&) { return std::string(core::Glyphs::Pet); }

std::string PetGameEffect::VerbalText(const GameEffectResult& result) { return result.Result<std::string>(); }

}  // namespace project
