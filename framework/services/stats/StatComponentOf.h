#pragma once

#include "framework/services/stats/IStatOf.h"
#include "framework/services/stats/StatComponent.h"
#include "platform/core/JsonFields.h"

namespace core {

// A stat of value type T (int, float or bool): the base the game sets, the current value rebuilt
// from it and the base the entity was created with. Designers give the base in the blueprint.
template <class T>
class StatComponentOf : public StatComponent, public IStatOf<T>, public platform::JsonFields {
 public:
  T Current() const override { return currentValue; }
  void SetCurrent(T value) override { currentValue = value; }
  T Base() const override { return baseValue; }
  // The typed stats replace this with the full base setter (clamping, modifiers, change message).
  virtual void SetBase(T value) { baseValue = value; }
  T Initial() const { return initialValue; }

  void OnAfterCreated(Entity& owner) override {
    initialValue = baseValue;
    StatComponent::OnAfterCreated(owner);
  }
  void ResetToBase() override { SetCurrent(Base()); }

  T baseValue{};
  T currentValue{};
  T initialValue{};

 protected:
  StatComponentOf() = default;

  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("baseValue", baseValue);
    visitor.Field("currentValue", currentValue);
    visitor.Field("initialValue", initialValue);
  }
};

}  // namespace core
