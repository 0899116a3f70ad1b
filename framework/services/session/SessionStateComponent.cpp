/*
 * Measures play time as a stored total plus the real time since periodStartTime, and reads and
 * writes the fields in one fixed order that SaveBinary and LoadBinary must share.
 */
#include "framework/services/session/SessionStateComponent.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace core {

// A new game's first period starts now, not at the start of the application run: menu time and earlier
// games are not this game's play time.
SessionStateComponent::SessionStateComponent() : periodStartTime(RealtimeNow()) {}

double SessionStateComponent::RealtimeNow() {
  return platform::Engine::Exists() ? platform::Engine::Current().Time().RealtimeSinceStartup() : 0.0;
}

TimeSpan SessionStateComponent::Offset() const { return TimeSpan::FromSeconds(std::max(0.0, RealtimeNow() - periodStartTime)); }

void SessionStateComponent::SaveBinary(BinaryWriter& writer, SerializationContext*) const {
  writer.WriteString(sessionId);
  writer.WriteInt32(sessionsCount);
  writer.WriteInt32(static_cast<std::int32_t>(sessionState));
  const double now = RealtimeNow();
  double period = now - periodStartTime;
  if (period < 0) {
    platform::Log::Error(fmt::format("Time: SessionStateComponent, saveTime: {}, periodStartTime: {}", now, periodStartTime));
    period = 0;
  }
  // With a total of 100 s and a period begun at 40, a save at 70 stores 130 s. Moving the start to
  // 70 keeps those 30 s from being counted again by Offset or the next save.
  totalTimePlayed = totalTimePlayed + TimeSpan::FromSeconds(period);
  periodStartTime = now;
  writer.WriteInt64(totalTimePlayed.Ticks());
}

void SessionStateComponent::LoadBinary(BinaryReader& reader, SerializationContext*) {
  sessionId = reader.ReadString();
  sessionsCount = reader.ReadInt32();
  // The stored state is read only to bring the reader to the ticks behind it; a loaded game starts
  // at None.
  reader.ReadInt32();
  sessionState = SessionState::None;
  totalTimePlayed = TimeSpan::FromTicks(reader.ReadInt64());
}

// LoadBinary leaves periodStartTime alone and the BlankTag constructor leaves it at 0, so without
// this Offset would count from engine start-up.
void SessionStateComponent::OnAfterLoaded(Entity&) { periodStartTime = RealtimeNow(); }

}  // namespace core
