/*
 * Calls OnFire on the job that the target refers to and shows the job's name struck through.
 * CheckData holds the data to the alias Invoker, because the job is looked up on the event itself;
 * when no job is found, OnCalculate logs an error and returns Fail.
 */
#include "game/events/effects/jobs/JobFireGameEffect.h"

#include "framework/ui/text/Glyphs.h"
#include "framework/ui/text/RichTextHelper.h"
#include "game/events/effects/GameEffectResult.h"
#include "game/events/effects/jobs/JobEventTarget.h"
#include "game/events/jobs/Job.h"
#include "platform/core/Log.h"

namespace project {

std::vector<std::shared_ptr<GameEffectResult>> JobFireGameEffect::OnCalculate() {
  const auto job = Job::ReferencedBy(*Target());
  if (!job) {
    platform::Log::Error("Something went wrong");
    return GameEffectResult::Fail();
  }
  // A copy of the name is kept because the result is built only after OnFire has run.
  const std::string name = job->Name();
  job->OnFire();
  return GameEffectExtensions::GetResult(*this, name);
}

std::string JobFireGameEffect::IconText(const GameEffectResult&) { return std::string(core::Glyphs::Job); }
std::string JobFireGameEffect::VerbalText(const GameEffectResult& result) { return core::RichTextHelper::Strike(result.Result<std::string>()); }
std::string JobFireGameEffect::ResultText(const GameEffectResult&) { return {}; }

void JobFireGameEffect::CheckData(std::vector<std::string>& problems) const {
  GameEffect::CheckData(problems);
  JobEventTarget::Check(targetAlias, problems);
}

}  // namespace project
