/*
 * Holds the steps the salary and skill bonus effects have in common. Each calls Find first and
 * gives up if it returns nothing, computes a float amount, passes it through Truncated and adds it
 * to the purse that Find returned. The text methods then supply the money icon, the currency word
 * and the signed amount, and CheckAimedAtWorker serves their data checks.
 */
#include "game/events/effects/jobs/JobPayment.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/foundation/registry/TypeAliasNames.h"
#include "framework/services/localization/CommonLocalizationKeys.h"
#include "framework/ui/text/Glyphs.h"
#include "framework/ui/text/RichTextHelper.h"
#include "game/events/effects/GameEffect.h"
#include "game/events/effects/GameEffectResult.h"
#include "game/events/jobs/Job.h"
#include "game/life/SharedWords.h"
#include "game/life/economy/MoneyController.h"
#include "platform/core/Log.h"

namespace project {

std::optional<JobPayment::Parties> JobPayment::Find(const GameEffect& effect) {
  const core::EntityPtr invoker = effect.Invoker();
  // The invoker must itself be the job: its main controller is cast, and no reference is followed.
  auto job = invoker ? std::dynamic_pointer_cast<Job>(core::EntityBindingsUtility::ExistingMainController(*invoker)) : nullptr;
  if (!job) {
    platform::Log::Error("job == null");
    return std::nullopt;
  }
  // The purse is looked for only once a job is found, so a call logs at most one of the two
  // errors.
  const core::EntityPtr target = effect.Target();
  auto money = target ? core::EntityBindingsUtility::GetExistingController<MoneyController>(*target) : nullptr;
  if (!money) {
    platform::Log::Error("moneyController == null");
    return std::nullopt;
  }
  return Parties{std::move(job), std::move(money)};
}

std::string JobPayment::IconText() { return std::string(core::Glyphs::Money); }

std::string JobPayment::VerbalText() {
  const auto keys = SharedWords::Keys();
  return keys ? keys->SoftCurrency() : std::string();
}

std::string JobPayment::ResultText(const GameEffectResult& result) {
  const auto scene = core::RichTextHelper::Instance();
  // Stands in when there is no helper instance, so the amount can be coloured either way.
  const core::RichTextHelper defaults;
  return (scene ? *scene : defaults).MoneyColor("+" + result.Result<std::string>());
}

std::int32_t JobPayment::Truncated(float amount) {
  // The clamp works in double because a float cannot hold 2147483647 exactly, and a cast from
  // beyond the int32 range is undefined. So 1250.9 gives 1250, -3.7 gives -3 and 3000000000 gives
  // 2147483647.
  const double truncated = std::trunc(static_cast<double>(amount));
  return static_cast<std::int32_t>(std::clamp(truncated, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                              static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

// Target is the one accepted alias; another is reported by its name, or by its number if it has
// none.
void JobPayment::CheckAimedAtWorker(core::TypeAlias targetAlias, std::vector<std::string>& problems) {
  if (targetAlias == core::TypeAlias::Target) return;
  const auto name = core::NameOfTypeAlias(targetAlias);
  problems.push_back("aimed at " + (name ? std::string(*name) : std::to_string(static_cast<int>(targetAlias))) +
                     ", not at the job's worker (Target)");
}

}  // namespace project
