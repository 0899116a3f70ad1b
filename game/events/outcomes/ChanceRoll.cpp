/*
 * Draws a chance against the engine's random source, and separately reports chances in the data
 * that are out of range.
 */
#include "game/events/outcomes/ChanceRoll.h"

#include "platform/core/EngineRandom.h"

namespace project {

bool ChanceRoll::Succeeds(float chance) { return platform::EngineRandom::Range().Range(0.0f, 1.0f) <= chance; }

void ChanceRoll::CheckChance(std::string_view field, float chance, std::vector<std::string>& problems) {
  // The range test is negated so that NaN, which fails both comparisons, is reported too.
  if (!(chance >= 0 && chance <= 1)) problems.push_back(std::string(field) + " " + std::to_string(chance) + " is not within 0 to 1");
}

}  // namespace project
