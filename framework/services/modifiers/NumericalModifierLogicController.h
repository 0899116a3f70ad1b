#pragma once

#include <memory>

#include "framework/services/modifiers/ModifierLogicController.h"
#include "framework/services/modifiers/NumericalModifierSettings.h"

namespace core {

// Applies the entity's numerical settings to a typed stat.
class NumericalModifierLogicController final : public ModifierLogicController {
 public:
  static constexpr TypeAlias Alias = TypeAlias::NumericalModifierLogicController;

  NumericalModifierLogicController() = default;
  explicit NumericalModifierLogicController(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }
  void ModifyStat(StatComponent& stat) override;
  // The settings' rule.
  std::int32_t OrderKey() override;

 private:
  // The blueprint's settings; a modifier entity without them is broken data (InvalidOperationException).
  const NumericalModifierSettings& Settings();

  std::shared_ptr<NumericalModifierSettings> numericalModifierSettings;
};

}  // namespace core
