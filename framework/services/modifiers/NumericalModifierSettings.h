#pragma once

#include <cstdint>
#include <string_view>

#include "framework/entities/core/Component.h"
#include "framework/foundation/registry/ComponentCategory.h"
#include "framework/services/modifiers/ModificationRule.h"
#include "platform/core/JsonFields.h"

namespace core {

class IStat;

// What a numerical modifier does to its stat; blueprint data only. Float stats are computed in single
// precision; int stats convert the operand to single precision and truncate the result toward zero.
class NumericalModifierSettings : public Component, public platform::JsonFields {
 public:
  static constexpr TypeAlias Alias = TypeAlias::NumericalModifierSettings;
  static constexpr bool ReadOnly = true;
  static constexpr std::string_view Category = ComponentCategory::Modifiers;
  static constexpr TypeAlias RequiredController = TypeAlias::NumericalModifierLogicController;

  NumericalModifierSettings() = default;
  explicit NumericalModifierSettings(BlankTag) : multiplier(0) {}

  TypeAlias GetTypeAlias() const override { return Alias; }

  // Writes the stat's new current value; a bool stat (or any other) is left alone. A rule outside
  // the enumeration raises ArgumentOutOfRangeException.
  void ModifyStat(IStat& stat) const;

  bool ShowMultiplier() const {
    return modificationRule == ModificationRule::Multiply || modificationRule == ModificationRule::AddOrSubtractFromBase;
  }
  bool ShowConstant() const { return modificationRule == ModificationRule::AddOrSubtractConstant; }
  bool ShowSetToValue() const { return modificationRule == ModificationRule::SetToValue; }

  ModificationRule modificationRule = ModificationRule::Multiply;
  float multiplier = 1;
  float constant = 0;
  float valueToSet = 0;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;
};

}  // namespace core
