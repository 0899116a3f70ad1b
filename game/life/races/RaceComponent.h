#pragma once

#include <memory>
#include <string>

#include "framework/entities/core/Component.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "platform/core/JsonFields.h"

namespace project {

class Race;

// The race of a creature, by the race's blueprint id.
class RaceComponent final : public core::Component, public core::IBinarySerializable, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::RaceComponent;
  explicit RaceComponent(core::BlankTag) {}

  RaceComponent() = default;
  explicit RaceComponent(std::string raceId) : raceId(std::move(raceId)) {}

  const std::string& RaceId() const { return raceId; }
  void SetRaceId(std::string id) { raceId = std::move(id); }
  // The race manager's race of the id; nothing for an unknown id or before the manager exists.
  std::shared_ptr<Race> GetRace() const;

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const override;
  void LoadBinary(core::BinaryReader& reader, core::SerializationContext* context) override;

  std::string raceId;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("raceId", raceId); }
};

}  // namespace project
