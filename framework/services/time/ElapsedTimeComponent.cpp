/*
 * Sums real time over segments: opening one records a start mark, closing it moves the difference
 * into the total, and reads add the open part without changing any state.
 */
#include "framework/services/time/ElapsedTimeComponent.h"

#include <cmath>
#include <limits>

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"
#include "platform/engine/Engine.h"

namespace core {

namespace {

float RealTimeNow() { return static_cast<float>(platform::Engine::Current().Time().RealtimeSinceStartup()); }

}  // namespace

void ElapsedTimeComponent::StartSegment() {
  // Banks a segment that is still open; opened at 10 s and restarted at 14 s, it adds 4 s that
  // moving the mark would lose.
  FinishSegment();
  currentSegmentStartTime = RealTimeNow();
  segmentOpen = true;
}

void ElapsedTimeComponent::FinishSegment() {
  // Without this test a second finish would add all the time since start-up, because the mark is
  // back at 0.
  if (!segmentOpen) return;
  totalElapsedSeconds += RealTimeNow() - currentSegmentStartTime;
  currentSegmentStartTime = 0;
  segmentOpen = false;
}

float ElapsedTimeComponent::GetCurrentSegmentTime() const {
  return segmentOpen ? RealTimeNow() - currentSegmentStartTime : 0.0f;
}

std::int32_t ElapsedTimeComponent::GetElapsedSeconds() const {
  const float elapsed = GetElapsedTime();
  // A loaded total may be anything; out-of-range values saturate instead of overflowing.
  if (std::isnan(elapsed)) return 0;
  // The bound is 2^31 because a float holds it exactly, unlike the largest int.
  if (elapsed >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
  if (elapsed <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(elapsed);
}

void ElapsedTimeComponent::SaveBinary(BinaryWriter& writer, SerializationContext*) const { writer.WriteSingle(totalElapsedSeconds); }

void ElapsedTimeComponent::LoadBinary(BinaryReader& reader, SerializationContext*) {
  totalElapsedSeconds = reader.ReadSingle();
  currentSegmentStartTime = 0;
  segmentOpen = false;
}

}  // namespace core
