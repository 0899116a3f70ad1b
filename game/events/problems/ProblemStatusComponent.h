#pragma once

#include <cstdint>

#include "framework/entities/core/Component.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "game/events/problems/ProblemStatus.h"

namespace project {

// Where a problem stands and the turns it began and ended in; saved with the problem's entity.
// Saved body: status as one byte, int32 turnCreated, int32 turnFinished.
class ProblemStatusComponent final : public core::Component, public core::IBinarySerializable {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::ProblemStatusComponent;

  ProblemStatusComponent() = default;
  explicit ProblemStatusComponent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const override;
  void LoadBinary(core::BinaryReader& reader, core::SerializationContext* context) override;

  ProblemStatus status = ProblemStatus::None;
  std::int32_t turnCreated = 0;
  std::int32_t turnFinished = 0;
};

}  // namespace project
