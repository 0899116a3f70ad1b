/*
 * Appends one problem to the caller's list when an effect's target alias is anything but Invoker,
 * and leaves the list alone otherwise.
 */
#include "game/events/effects/jobs/JobEventTarget.h"

#include "framework/foundation/registry/TypeAliasNames.h"

namespace project {

void JobEventTarget::Check(core::TypeAlias targetAlias, std::vector<std::string>& problems) {
  if (targetAlias == core::TypeAlias::Invoker) return;
  // An alias without a known name is reported by its number.
  const auto name = core::NameOfTypeAlias(targetAlias);
  problems.push_back("aimed at " + (name ? std::string(*name) : std::to_string(static_cast<int>(targetAlias))) +
                     ", not at the event that carries the job (Invoker)");
}

}  // namespace project
