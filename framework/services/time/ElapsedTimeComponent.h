#pragma once

#include <cstdint>

#include "framework/entities/core/Component.h"
#include "framework/foundation/serialization/IBinarySerializable.h"

namespace core {

// Real seconds summed over segments, read from the engine's real time since start-up. Only the closed
// segments are saved; an open one is lost with a save and load.
class ElapsedTimeComponent final : public Component, public IBinarySerializable {
 public:
  static constexpr TypeAlias Alias = TypeAlias::ElapsedTimeComponent;

  ElapsedTimeComponent() = default;
  explicit ElapsedTimeComponent(BlankTag) {}

  // Closes the open segment, then opens one now.
  void StartSegment();
  // Adds the open segment to the total; nothing when none is open.
  void FinishSegment();
  float GetCurrentSegmentTime() const;
  float GetElapsedTime() const { return totalElapsedSeconds + GetCurrentSegmentTime(); }
  // Truncated toward zero.
  std::int32_t GetElapsedSeconds() const;
  bool IsSegmentOpen() const { return segmentOpen; }

  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

  float currentSegmentStartTime = 0;
  float totalElapsedSeconds = 0;

 private:
  // Kept apart from the start time, so a segment opened in the run's first moments still counts.
  bool segmentOpen = false;
};

}  // namespace core
