/*
 * Adds up the terms of a chance and rolls the total once, instead of rolling each term.
 */
#include "game/events/outcomes/Probabilities.h"

#include <fmt/format.h>

#include "game/events/outcomes/ChanceRoll.h"
#include "platform/core/Log.h"

namespace project {

bool Probabilities::RollProbability(const core::EntityPtr& invoker) {
  float sum = 0;
  // The sum is not clamped: terms of 0.5 and 0.7 give 1.2, a sure success. An empty list gives 0.
  for (Probability& term : probabilities) sum += term.CalculateProbability(invoker);
  platform::Log::Info(fmt::format("Сумма вероятностей = {}", sum));
  return ChanceRoll::Succeeds(sum);
}

void Probabilities::CheckData(std::vector<std::string>& problems) const {
  for (const Probability& term : probabilities) term.CheckData(problems);
}

}  // namespace project
