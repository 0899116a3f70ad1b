/*
 * Stores whichever limits are switched on, then a base drawn as a whole number and held within
 * them. OnGenerate fetches the target stat and picks the float or int form of Generate. The limits
 * must be stored first, because the base is clamped against the stat's fields, not against this
 * step's settings.
 */
#include "game/life/generation/strategies/StatGenStrategyOld.h"


#include "game/life/generation/GeneratedStat.h"
#include "game/life/generation/GenerationDraws.h"
#include "platform/core/Log.h"

namespace project {

template <class TStat>
void StatGenStrategyOld::Generate(TStat& stat) const {
  if (setMin) {
    stat.min = GeneratedStat::Stored<TStat>(min);
    stat.clampMin = true;
  }
  if (setMax) {
    stat.max = GeneratedStat::Stored<TStat>(max);
    stat.clampMax = true;
  }
  // The draw is whole even for a float stat; the cast only gives it the type of the stored base.
  auto base = static_cast<decltype(stat.baseValue)>(GenerationDraws::IntInclusive(minimalBase, maximalBase));
  // With limits 5 and 10 a draw of 3 becomes 5 and a draw of 12 becomes 10. Flags the stat already
  // had also count.
  if (stat.clampMin && base < stat.min) base = stat.min;
  if (stat.clampMax && base > stat.max) base = stat.max;
  if (base != stat.baseValue) stat.baseValue = base;
}

void StatGenStrategyOld::OnGenerate(core::Entity& entity, const core::EntityPtr&) {
  const core::ComponentPtr component = GeneratedStat::On(entity, targetStatAlias);
  if (const auto floatStat = std::dynamic_pointer_cast<core::FloatStat>(component))
    Generate(*floatStat);
  else if (const auto intStat = std::dynamic_pointer_cast<core::IntStat>(component))
    Generate(*intStat);
  else
    platform::Log::Error("Something went wrong.");
}

void StatGenStrategyOld::CheckData(std::vector<std::string>& problems) const {
  if (!GeneratedStat::IsFloatOrIntStat(targetStatAlias))
    problems.push_back("targetStatAlias " + std::to_string(static_cast<int>(targetStatAlias)) + " is no float or int stat");
  if (minimalBase > maximalBase) problems.push_back("minimalBase above maximalBase");
  // Compared only when this step sets both limits, since a single one leaves the other to the
  // stat.
  if (setMin && setMax && min > max) problems.push_back("min above max");
}

}  // namespace project
