#pragma once

#include <optional>
#include <vector>

#include "framework/foundation/utilities/ArrayExtensions.h"
#include "game/life/generation/GenerationStrategy.h"
#include "game/life/generation/strategies/WeightedSubject.h"

namespace project {

// A generation step that draws its value from weighted choices.
template <class T>
class RandomGenStrategy : public GenerationStrategy {
 public:
  // One subject by weight; nothing for an empty or all-zero list, or a negative weight (which the
  // weighted choice logs).
  std::optional<T> GetRandomSubject() const {
    std::vector<const WeightedSubject<T>*> choices;
    choices.reserve(probabilities.size());
    for (const WeightedSubject<T>& each : probabilities) choices.push_back(&each);
    const WeightedSubject<T>* chosen = core::ArrayExtensions::RandomElementByWeight(
        choices, [](const WeightedSubject<T>* each) { return static_cast<float>(each->probability); });
    if (!chosen) return std::nullopt;
    return chosen->subject;
  }

  // Weights must not be negative and must sum above 0.
  void CheckData(std::vector<std::string>& problems) const override;

  std::vector<WeightedSubject<T>> probabilities;

 protected:
  void VisitRecordFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("probabilities", probabilities); }
};

template <class T>
void RandomGenStrategy<T>::CheckData(std::vector<std::string>& problems) const {
  long long total = 0;
  for (const WeightedSubject<T>& each : probabilities) {
    if (each.probability < 0) problems.push_back("a negative weight " + std::to_string(each.probability));
    total += each.probability;
  }
  if (total <= 0) problems.push_back("the weights do not sum above 0");
}

}  // namespace project
