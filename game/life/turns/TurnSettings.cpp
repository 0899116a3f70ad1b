/*
 * Picks from the designer lists what a creature gets at a given age.
 */
#include "game/life/turns/TurnSettings.h"

namespace project {

std::vector<std::string> TurnSettings::GetStartBuffs(std::int32_t age) const {
  std::vector<std::string> buffs;
  for (const BuffInfo& info : onTurnStartBuffs)
    if (info.age == age) buffs.push_back(info.buffId);
  return buffs;
}

std::vector<std::string> TurnSettings::GetStartGameEffects(std::int32_t age) const {
  std::vector<std::string> effects;
  // Windows may overlap: with 5 to 10 and 10 to 12, age 10 collects both effects.
  for (const GameEffectInfo& info : onTurnStartGameEffects)
    if (info.minAge <= age && age <= info.maxAge) effects.push_back(info.gameEffect);
  return effects;
}

}  // namespace project
