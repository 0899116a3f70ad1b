#pragma once

#include <cstdint>
#include <string>

#include "framework/entities/core/Component.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "game/life/pets/PetUpkeepStatus.h"
#include "platform/core/JsonFields.h"

namespace project {

// A pet's own event and its yearly count, and whether its upkeep is held aside. Starts from the
// blueprint and is saved with the pet. Saved body: petGameEventId string, int32 maxPetEventsPerYear,
// int32 currentNumberOfPetEvents, upkeepStatus one byte.
class PetStatusComponent final : public core::Component, public core::IBinarySerializable, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::PetStatusComponent;

  PetStatusComponent() = default;
  explicit PetStatusComponent(core::BlankTag) : maxPetEventsPerYear(0) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const override;
  void LoadBinary(core::BinaryReader& reader, core::SerializationContext* context) override;

  bool CanLaunchEvent() const { return currentNumberOfPetEvents < maxPetEventsPerYear; }

  std::string petGameEventId;
  std::int32_t maxPetEventsPerYear = 1;
  std::int32_t currentNumberOfPetEvents = 0;
  PetUpkeepStatus upkeepStatus = PetUpkeepStatus::None;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("petGameEventId", petGameEventId);
    visitor.Field("maxPetEventsPerYear", maxPetEventsPerYear);
    visitor.Field("currentNumberOfPetEvents", currentNumberOfPetEvents);
    visitor.Field("upkeepStatus", upkeepStatus);
  }
};

}  // namespace project
