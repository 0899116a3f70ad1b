/*
 * Follows the invoker's Target to a school and runs the effects of its year-end studies, joining
 * their results into one list. Studies and effects run in the order they are listed, and the cards
 * keep that order.
 */
#include "game/events/effects/school/SchoolYearEndGameEffect.h"

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "game/events/school/School.h"
#include "platform/core/Log.h"

namespace project {

std::vector<std::shared_ptr<GameEffectResult>> SchoolYearEndGameEffect::OnCalculate() {
  const core::EntityPtr from = Invoker();
  const core::EntityPtr schoolEntity = from ? core::EntityReferenceUtility::GetRef(*from, core::TypeAlias::Target) : nullptr;
  const auto school = schoolEntity ? std::dynamic_pointer_cast<School>(core::EntityBindingsUtility::ExistingMainController(*schoolEntity)) : nullptr;
  if (!school) {
    platform::Log::Error("Something went wrong.");
    return GameEffectResult::Fail();
  }
  std::vector<std::shared_ptr<GameEffectResult>> results;
  for (const auto& study : school->YearEndStudies()) {
    // A copy: the study's list is shared designer data and the effects may reach the school again.
    const std::vector<RecordSlot<GameEffect>> effects = study->OnTurnEndGameEffects();
    for (const auto& effect : effects) {
      // An empty slot is skipped and the remaining effects still run.
      if (!effect) continue;
      // The study's entity is passed as invoker because effects such as StudySkillGameEffect look
      // for their Study there.
      auto own = effect->Calculate(study->GetEntity());
      results.insert(results.end(), own.begin(), own.end());
    }
  }
  return results;
}

}  // namespace project
