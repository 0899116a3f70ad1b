#include "framework/services/modifiers/NumericalModifierSettings.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "framework/services/stats/IStatOf.h"
#include "platform/core/Exceptions.h"

namespace core {

namespace {

[[noreturn]] void ThrowUnknownRule(ModificationRule rule) {
  throw platform::ArgumentOutOfRangeException(
      fmt::format("Specified argument was out of the range of valid values. (Parameter 'modificationRule') Actual value was {}.",
                  static_cast<std::int32_t>(rule)));
}

// A float truncated toward zero; a value no int32 holds (NaN included) gives the int32 minimum, as
// the processor's truncating conversion does, instead of undefined behaviour.
std::int32_t Truncate(float value) {
  if (!(value > -2147483904.0f && value < 2147483648.0f)) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

// Whole-number addition that wraps like the game's unchecked arithmetic, never undefined.
std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace

void NumericalModifierSettings::ModifyStat(IStat& stat) const {
  if (auto* floatStat = dynamic_cast<IStatOf<float>*>(&stat)) {
    const float current = floatStat->Current();
    switch (modificationRule) {
      case ModificationRule::Multiply: floatStat->SetCurrent(current * multiplier); return;
      case ModificationRule::AddOrSubtractFromBase: {
        const float share = floatStat->Base() * multiplier;
        floatStat->SetCurrent(current + share);
        return;
      }
      case ModificationRule::AddOrSubtractConstant: floatStat->SetCurrent(current + constant); return;
      case ModificationRule::SetToValue: floatStat->SetCurrent(valueToSet); return;
    }
    ThrowUnknownRule(modificationRule);
  }
  if (auto* intStat = dynamic_cast<IStatOf<std::int32_t>*>(&stat)) {
    const std::int32_t current = intStat->Current();
    switch (modificationRule) {
      case ModificationRule::Multiply: intStat->SetCurrent(Truncate(multiplier * static_cast<float>(current))); return;
      // From the current value, as the float rule does, so earlier modifiers are kept.
      case ModificationRule::AddOrSubtractFromBase:
        intStat->SetCurrent(WrappingAdd(current, Truncate(multiplier * static_cast<float>(intStat->Base()))));
        return;
      case ModificationRule::AddOrSubtractConstant: intStat->SetCurrent(WrappingAdd(current, Truncate(constant))); return;
      case ModificationRule::SetToValue: intStat->SetCurrent(Truncate(valueToSet)); return;
    }
    ThrowUnknownRule(modificationRule);
  }
}

void NumericalModifierSettings::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("modificationRule", modificationRule);
  visitor.Field("multiplier", multiplier);
  visitor.Field("constant", constant);
  visitor.Field("valueToSet", valueToSet);
}

}  // namespace core
