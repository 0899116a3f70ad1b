/*
 * Follows the invoker's Buff reference to an entity, takes the Buff that controls it and
 * deactivates it if it is an applied curse. The card texts come from CurseTexts.
 */
#include "game/events/effects/buffs/CurseRemoveGameEffect.h"

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "game/events/buffs/Buff.h"
#include "game/events/effects/buffs/CurseTexts.h"
#include "platform/core/Log.h"

namespace project {

std::vector<std::shared_ptr<GameEffectResult>> CurseRemoveGameEffect::OnCalculate() {
  const core::EntityPtr invoker = Invoker();
  // The resolved target plays no part here, though Calculate must still find one before this runs.
  const core::EntityPtr curseEntity = invoker ? core::EntityReferenceUtility::GetRef(*invoker, core::TypeAlias::Buff) : nullptr;
  const auto curse = curseEntity ? std::dynamic_pointer_cast<Buff>(core::EntityBindingsUtility::ExistingMainController(*curseEntity)) : nullptr;
  if (!curse || !curse->IsCurse() || !curse->IsApplied()) {
    platform::Log::Error("Something went wrong");
    return GameEffectResult::Fail();
  }
  // Built before Deactivate, so the name is read while the curse is still applied.
  auto results = GameEffectExtensions::GetResult(*this, curse->Name());
  curse->Deactivate();
  return results;
}

std::string CurseRemoveGameEffect::IconText(const GameEffectResult&) { return CurseTexts::Icon(); }

std::string CurseRemoveGameEffect::VerbalText(const GameEffectResult& result) { return CurseTexts::Verbal(result); }

}  // namespace project
