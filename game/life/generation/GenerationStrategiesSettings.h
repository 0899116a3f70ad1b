#pragma once

#include <vector>

#include "framework/entities/core/Component.h"
#include "game/life/generation/GenerationStrategy.h"
#include "game/life/records/RecordSlot.h"
#include "platform/core/JsonFields.h"

namespace project {

// Designer data of a creature blueprint: the ordered steps that generate a new creature's traits.
class GenerationStrategiesSettings final : public core::Component, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::GenerationStrategiesSettings;
  static constexpr bool ReadOnly = true;
  GenerationStrategiesSettings() = default;
  explicit GenerationStrategiesSettings(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  // Every step in order; entries that did not read are skipped.
  void GenerateComponents(core::Entity& entity, const core::EntityPtr& invoker) const;

  std::vector<RecordSlot<GenerationStrategy>> strategies;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("strategies", strategies); }
};

}  // namespace project
