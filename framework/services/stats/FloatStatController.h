#pragma once

#include "framework/services/stats/StatControllerOf.h"

namespace core {

// The handle on a float stat. Min and Max go through the stat's virtual limits; writing one
// announces the stat's change, without re-clamping the base.
template <class T>
class FloatStatController : public StatControllerOf<T, float> {
 public:
  float Min() const { return this->statComponent->Min(); }
  void SetMin(float value) {
    this->statComponent->SetMin(value);
    this->PublishStatChanged();
  }
  float Max() const { return this->statComponent->Max(); }
  void SetMax(float value) {
    this->statComponent->SetMax(value);
    this->PublishStatChanged();
  }
  float Initial() const { return this->statComponent->Initial(); }
};

}  // namespace core
