#pragma once

#include <cstdint>

#include "framework/entities/core/Component.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "game/life/jobs/JobStatus.h"

namespace project {

// An employment's status and the turns it began and ended in, on the job's entity. Saved body:
// jobStatus byte, startedTurn int32, endedTurn int32.
class JobStatusComponent final : public core::Component, public core::IBinarySerializable {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::JobStatusComponent;
  JobStatusComponent() = default;
  explicit JobStatusComponent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const override;
  void LoadBinary(core::BinaryReader& reader, core::SerializationContext* context) override;

  JobStatus jobStatus = JobStatus::None;
  std::int32_t startedTurn = 0;
  std::int32_t endedTurn = 0;
};

}  // namespace project
