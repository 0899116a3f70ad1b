/*
 * Picks a candidate in proportion to its weight, working on one-based places instead of ids so
 * that 0 can mean that nothing was picked.
 */
#include "game/events/outcomes/WeightRandomOutcomeStrategy.h"

#include <algorithm>

#include "framework/foundation/utilities/ArrayExtensions.h"
#include "game/events/gameevents/GameEvent.h"
#include "platform/core/Log.h"

namespace project {

std::shared_ptr<GameEvent> WeightRandomOutcomeStrategy::GetOutcomeEvent(const core::EntityPtr&, const std::vector<std::string>& ids) {
  if (ids.empty()) return nullptr;
  // Each id needs a weight at its own index, or the lookup below could read past the end. Surplus
  // weights are ignored.
  if (weights.size() < ids.size()) {
    platform::Log::Error("Переданная коллекция событий больше, чем коллекция весов. Так нельзя. Выбираем первое событие.");
    return EventOf(ids.front());
  }
  std::vector<std::size_t> places(ids.size());
  for (std::size_t i = 0; i < ids.size(); ++i) places[i] = i + 1;  // 0 stays "no pick"
  // With ids A, B, A and weights 1, 2, 5, the third place finds A at index 0 and weighs 1, so A
  // and B each hold 2 of 4.
  const std::size_t picked = core::ArrayExtensions::RandomElementByWeight(places, [&](std::size_t place) {
    const auto first = std::find(ids.begin(), ids.end(), ids[place - 1]);
    return static_cast<float>(weights[static_cast<std::size_t>(first - ids.begin())]);
  });
  return picked == 0 ? nullptr : EventOf(ids[picked - 1]);
}

// Zero is accepted: it is a valid weight.
void WeightRandomOutcomeStrategy::CheckData(std::vector<std::string>& problems) const {
  for (const std::int32_t weight : weights)
    if (weight < 0) problems.push_back("a weight below 0: " + std::to_string(weight));
}

}  // namespace project
