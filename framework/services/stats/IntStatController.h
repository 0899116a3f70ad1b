#pragma once

#include <cstdint>

#include "framework/services/stats/StatControllerOf.h"

namespace core {

// The handle on an int stat. Writing Min or Max stores the limit and announces the stat's change,
// without re-clamping the base.
template <class T>
class IntStatController : public StatControllerOf<T, std::int32_t> {
 public:
  std::int32_t Min() const { return this->statComponent->min; }
  void SetMin(std::int32_t value) {
    this->statComponent->min = value;
    this->PublishStatChanged();
  }
  std::int32_t Max() const { return this->statComponent->max; }
  void SetMax(std::int32_t value) {
    this->statComponent->max = value;
    this->PublishStatChanged();
  }
  float Initial() const { return static_cast<float>(this->statComponent->Initial()); }
};

}  // namespace core
