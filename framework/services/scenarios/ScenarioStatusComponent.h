/*
 * Keeps a scenario's progress on its entity, where Scenario::SetEntity finds or adds it.
 * Scenario::SetStatus is what publishes a change; a direct write to the field goes unannounced.
 */
#pragma once

#include "framework/entities/core/Component.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "framework/services/scenarios/ScenarioStatus.h"

namespace core {

// A scenario's status, saved with its entity. Saved as: status (int32).
class ScenarioStatusComponent final : public Component, public IBinarySerializable {
 public:
  static constexpr TypeAlias Alias = TypeAlias::ScenarioStatusComponent;

  ScenarioStatusComponent() = default;
  explicit ScenarioStatusComponent(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

  // Stays None until Scenario::Enable first moves it to WaitForTrigger.
  ScenarioStatus status = ScenarioStatus::None;
};

}  // namespace core
