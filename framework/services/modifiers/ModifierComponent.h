/*
 * Holds one JSON field, the name of a modifier blueprint, and describes itself to the component
 * registry through static constants.
 */
#pragma once

#include <string>
#include <string_view>

#include "framework/entities/core/Component.h"
#include "framework/foundation/registry/ComponentCategory.h"
#include "platform/core/JsonFields.h"

namespace core {

// Names the stat-modifier blueprint a stat-modifier buff creates; blueprint data only.
class ModifierComponent final : public Component, public platform::JsonFields {
 public:
  static constexpr TypeAlias Alias = TypeAlias::ModifierComponent;
  static constexpr bool ReadOnly = true;
  static constexpr std::string_view Category = ComponentCategory::Modifiers;
  ModifierComponent() = default;
  // The blank form equals the default one here: the modifier name is empty in both until JSON
  // fills it.
  explicit ModifierComponent(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }

  std::string modifier;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("modifier", modifier); }
};

}  // namespace core
