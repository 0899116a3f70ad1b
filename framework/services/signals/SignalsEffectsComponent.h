/*
 * Holds the rows that SignalsHandlerController fetches once and then scans for each signal; the
 * row list is the one field offered to the JSON visitor.
 */
#pragma once

#include <string_view>
#include <vector>

#include "framework/entities/core/Component.h"
#include "framework/foundation/registry/ComponentCategory.h"
#include "framework/services/signals/SignalEntry.h"
#include "platform/core/JsonFields.h"

namespace core {

// An entity's designer table of reactions to its signals; blueprint data only.
class SignalsEffectsComponent final : public Component, public platform::JsonFields {
 public:
  static constexpr TypeAlias Alias = TypeAlias::SignalsEffectsComponent;
  static constexpr bool ReadOnly = true;
  static constexpr std::string_view Category = ComponentCategory::General;
  static constexpr TypeAlias RequiredController = TypeAlias::SignalsHandlerController;
  SignalsEffectsComponent() = default;
  explicit SignalsEffectsComponent(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }

  // Order matters: the controller carries out each matching row from first to last, so two rows
  // that match one signal both run.
  std::vector<SignalEntry> signalsEntries;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("signalsEntries", signalsEntries); }
};

}  // namespace core
