/*
 * Hires a character on a vacancy and shows the new job's name. The two come from different places:
 * the vacancy from a reference of the invoker, the character from the effect's own target. A
 * missing party or a refused hire returns Fail without a log.
 */
#include "game/events/effects/jobs/JobGameEffect.h"

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/ui/text/Glyphs.h"
#include "game/events/effects/GameEffectResult.h"
#include "game/events/jobs/Job.h"
#include "game/events/jobs/Vacancy.h"
#include "game/life/creatures/Character.h"

namespace project {

std::vector<std::shared_ptr<GameEffectResult>> JobGameEffect::OnCalculate() {
  const core::EntityPtr invoker = Invoker();
  // The Target alias is resolved on the invoker here and leads to the vacancy; it is not the
  // effect's target, which is the character below.
  const auto vacancy = invoker ? core::EntityReferenceUtility::GetRefMain<Vacancy>(*invoker, core::TypeAlias::Target) : nullptr;
  const auto character = std::dynamic_pointer_cast<Character>(core::EntityBindingsUtility::MainController(*Target()));
  if (!vacancy || !character) return GameEffectResult::Fail();
  // The true forces the hire, but no job may still come back, hence the check that follows.
  const auto job = vacancy->TryGetJob(*character, true);
  if (!job) return GameEffectResult::Fail();
  return GameEffectExtensions::GetResult(*this, job->Name());
}

std::string JobGameEffect::IconText(const GameEffectResult&) { return std::string(core::Glyphs::Job); }
std::string JobGameEffect::VerbalText(const GameEffectResult& result) { return result.Result<std::string>(); }
std::string JobGameEffect::ResultText(const GameEffectResult&) { return {}; }

}  // namespace project
