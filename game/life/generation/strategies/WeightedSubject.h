#pragma once

#include <cstdint>

#include "platform/core/JsonFields.h"

namespace project {

// One choice of a random generation step with its weight.
template <class T>
class WeightedSubject final : public platform::JsonFields {
 public:
  WeightedSubject() = default;
  WeightedSubject(T subject, std::int32_t probability) : subject(subject), probability(probability) {}

  T subject{};
  std::int32_t probability = 0;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("subject", subject);
    visitor.Field("probability", probability);
  }
};

}  // namespace project
