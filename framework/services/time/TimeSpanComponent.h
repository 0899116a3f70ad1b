#pragma once

#include "framework/entities/core/Component.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "framework/foundation/utilities/TimeSpan.h"

namespace core {

// A span kept on an entity, such as the total time played. Saved as its int64 ticks.
class TimeSpanComponent final : public Component, public IBinarySerializable {
 public:
  static constexpr TypeAlias Alias = TypeAlias::TimeSpanComponent;

  TimeSpanComponent() = default;
  explicit TimeSpanComponent(TimeSpan timeSpan) : timeSpan(timeSpan) {}
  explicit TimeSpanComponent(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

  TimeSpan timeSpan;
};

}  // namespace core
