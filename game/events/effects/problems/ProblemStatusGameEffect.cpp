/*
 * Finds a problem through two links, from this effect's invoker to that invoker's own Invoker, and
 * ends it with the status the subclass supplies. ProblemTexts then draws the card from the name
 * kept in the payload.
 */
#include "game/events/effects/problems/ProblemStatusGameEffect.h"

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "game/events/effects/problems/ProblemTexts.h"
#include "game/events/problems/Problem.h"
#include "platform/core/Log.h"

namespace project {

std::vector<std::shared_ptr<GameEffectResult>> ProblemStatusGameEffect::OnCalculate() {
  const core::EntityPtr invoker = Invoker();
  const core::EntityPtr problemEntity = invoker ? core::EntityReferenceUtility::GetRef(*invoker, core::TypeAlias::Invoker) : nullptr;
  // Null when the entity has no main controller or one that is not a Problem; both end in the
  // failure below.
  const auto problem =
      problemEntity ? std::dynamic_pointer_cast<Problem>(core::EntityBindingsUtility::ExistingMainController(*problemEntity)) : nullptr;
  if (!problem) {
    platform::Log::Error("Something went wrong");
    return GameEffectResult::Fail();
  }
  // Built before Deactivate, so the name is taken while the problem is still active.
  auto results = GameEffectExtensions::GetResult(*this, problem->Name());
  problem->Deactivate(EndingStatus());
  return results;
}

std::string ProblemStatusGameEffect::IconText(const GameEffectResult&) { return ProblemTexts::Icon(); }

std::string ProblemStatusGameEffect::VerbalText(const GameEffectResult& result) { return ProblemTexts::Verbal(result); }

}  // namespace project
