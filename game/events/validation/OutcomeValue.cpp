/*
 * Reduces an outcome to comparable numbers, so that a choice with nothing to recommend it can be
 * found from the data alone. Of gathers expected stat changes from the events the outcome leads to
 * and sets two flags for whatever cannot be put into numbers. Compare then holds two such values
 * against each other stat by stat, and IsWorseThan and IsSameAs turn its two answers into
 * verdicts. The flags come first in both verdicts: a value that carries one is called neither
 * worse nor the same.
 */
#include "game/events/validation/OutcomeValue.h"

#include <set>
#include <vector>

#include "framework/foundation/registry/TypeAlias.h"
#include "game/events/effects/stat/StatGameEffect.h"
#include "game/events/gameevents/GameEventSettings.h"
#include "game/events/outcomes/Outcome.h"

namespace project {

namespace {

// Summing products of chances and shares in floats leaves rounding noise, so differences up to
// this size count as equal.
constexpr float Tolerance = 1e-4f;

// Both aliases are needed in the key: the same stat on the hero and on the target must not add up.
std::string Dimension(core::TypeAlias target, core::TypeAlias stat) {
  return std::to_string(static_cast<int>(target)) + ":" + std::to_string(static_cast<int>(stat));
}

// Raising one of these is a reason of its own to choose an outcome, whatever it costs.
bool IsBalanceGain(const std::string& dimension, float change) {
  // Only gains count, so losing karma falls through to the ordinary comparison.
  static const std::set<std::string> balances = {Dimension(core::TypeAlias::LightAndDarkness, core::TypeAlias::LightStat),
                                                 Dimension(core::TypeAlias::LightAndDarkness, core::TypeAlias::DarknessStat),
                                                 Dimension(core::TypeAlias::Hero, core::TypeAlias::KarmaStat)};
  return change > Tolerance && balances.count(dimension) != 0;
}

}  // namespace

OutcomeValue OutcomeValue::Of(const Outcome& outcome, const EventLookup& events, const StoryLookup& stories) {
  OutcomeValue value;
  std::vector<std::string> ids = outcome.FollowUpIds();
  // Blank ids go before the share is taken, otherwise they would thin out the real candidates.
  std::erase(ids, std::string());
  if (ids.empty()) return value;
  const float share = 1.0f / static_cast<float>(ids.size());
  for (const std::string& id : ids) {
    if (stories(id)) value.tellsStory = true;
    const GameEventSettings* settings = events(id);
    // An id without settings adds no change but still counts in the share: with one known event
    // out of two, the known one weighs half.
    if (!settings) continue;
    // A story that goes on to further events is weighed by none of their stats.
    for (const Outcome& next : settings->outcomes)
      for (const std::string& further : next.FollowUpIds())
        if (!further.empty()) value.hasOtherEffects = true;
    for (const auto& effect : settings->gameEffects) {
      const auto stat = std::dynamic_pointer_cast<const StatGameEffect>(effect.Get());
      // Only the plain kind adds a known amount; its relatives (a study's, a vampire's) and products
      // depend on the game.
      if (!stat || stat->Kind() != "StatGameEffect" || stat->mathOperation != MathOperation::Add ||
          stat->statTargetValue != StatTargetValue::Base) {
        if (effect) value.hasOtherEffects = true;
        continue;
      }
      // The integer amount is read only when the float one is zero.
      const float amount = stat->floatValue != 0 ? stat->floatValue : static_cast<float>(stat->intValue);
      // With two candidates, +10 at a chance of 0.5 adds 10 * 0.5 * 0.5 = 2.5. Repeated effects on
      // one stat accumulate.
      value.changes[Dimension(stat->targetAlias, stat->statAlias)] += amount * stat->probability * share;
    }
  }
  return value;
}

float OutcomeValue::Change(core::TypeAlias target, core::TypeAlias stat) const {
  const auto found = changes.find(Dimension(target, stat));
  return found == changes.end() ? 0 : found->second;
}

bool OutcomeValue::GainsSomethingElse() const {
  if (tellsStory || hasOtherEffects) return true;
  for (const auto& [dimension, change] : changes)
    if (IsBalanceGain(dimension, change)) return true;
  return false;
}

void OutcomeValue::Compare(const OutcomeValue& other, bool& lower, bool& higher) const {
  lower = higher = false;
  std::set<std::string> dimensions;
  for (const auto& [dimension, change] : changes) dimensions.insert(dimension);
  for (const auto& [dimension, change] : other.changes) dimensions.insert(dimension);
  // A stat missing on one side reads as 0, so {health 5} against {health 5, mana 3} is lower on
  // mana, while against {health 5, mana -3} it is higher.
  for (const std::string& dimension : dimensions) {
    const auto mine = changes.find(dimension);
    const auto theirs = other.changes.find(dimension);
    const float a = mine == changes.end() ? 0 : mine->second;
    const float b = theirs == other.changes.end() ? 0 : theirs->second;
    if (a > b + Tolerance) higher = true;
    if (a < b - Tolerance) lower = true;
  }
}

bool OutcomeValue::IsWorseThan(const OutcomeValue& other) const {
  // Only this side's extras excuse it; those of the other are not consulted.
  if (GainsSomethingElse()) return false;
  bool lower = false;
  bool higher = false;
  Compare(other, lower, higher);
  return lower && !higher;
}

bool OutcomeValue::IsSameAs(const OutcomeValue& other) const {
  // Balance gains need no test here: two outcomes with the same karma gain are still alike.
  if (tellsStory || hasOtherEffects || other.tellsStory || other.hasOtherEffects) return false;
  bool lower = false;
  bool higher = false;
  Compare(other, lower, higher);
  return !lower && !higher;
}

}  // namespace project
