/*
 * Follows the target's job to its vacancy and on to the next one, hires the same worker there and
 * then tells the old job that it was promoted. The new job's name is the payload, and ResultText
 * adds the shared word for promotion. CheckData requires the alias Invoker, since the job is
 * looked up on the event.
 */
#include "game/events/effects/jobs/JobPromoteGameEffect.h"

#include "framework/services/localization/CommonLocalizationKeys.h"
#include "framework/ui/text/Glyphs.h"
#include "game/events/effects/GameEffectResult.h"
#include "game/events/effects/jobs/JobEventTarget.h"
#include "game/events/jobs/Job.h"
#include "game/events/jobs/Vacancy.h"
#include "game/life/SharedWords.h"
#include "game/life/creatures/Character.h"
#include "platform/core/Log.h"

namespace project {

std::vector<std::shared_ptr<GameEffectResult>> JobPromoteGameEffect::OnCalculate() {
  const auto job = Job::ReferencedBy(*Target());
  // Nulls pass down this chain, so the single test below covers a missing job, vacancy, next rung
  // and worker. A job whose vacancy has no next one therefore ends in Fail and stays as it is.
  const auto vacancy = job ? job->GetVacancy() : nullptr;
  const auto next = vacancy ? vacancy->NextVacancy() : nullptr;
  const auto worker = job ? job->Worker() : nullptr;
  if (!next || !worker) {
    platform::Log::Error("Something went wrong");
    return GameEffectResult::Fail();
  }
  // The worker is hired on the next vacancy before the old job gets OnPromoted.
  const auto promoted = next->TryGetJob(*worker, true);
  job->OnPromoted();
  return GameEffectExtensions::GetResult(*this, promoted ? promoted->Name() : next->Name());
}

std::string JobPromoteGameEffect::IconText(const GameEffectResult&) { return std::string(core::Glyphs::Job); }
std::string JobPromoteGameEffect::VerbalText(const GameEffectResult& result) { return result.Result<std::string>(); }

std::string JobPromoteGameEffect::ResultText(const GameEffectResult&) {
  const auto keys = SharedWords::Keys();
  return keys ? keys->Promotion() : std::string();
}

void JobPromoteGameEffect::CheckData(std::vector<std::string>& problems) const {
  GameEffect::CheckData(problems);
  JobEventTarget::Check(targetAlias, problems);
}

}  // namespace project
