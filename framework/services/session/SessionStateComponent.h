#pragma once

#include <cstdint>
#include <string>

#include "framework/entities/core/Component.h"
#include "framework/entities/core/IOnAfterLoadedCallbackReceiver.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "framework/foundation/utilities/TimeSpan.h"
#include "framework/services/session/SessionState.h"

namespace core {

// The running game's session: its id, how many sessions the game has had, whether the player is in it,
// and the play time. The time of the current play period (real time since periodStartTime) is folded
// into the saved total whenever the component is written, so TotalTimePlayed reads the same before
// and after a save. A period starts when the component is made or loaded.
// Saved as: sessionId (string), sessionsCount (int32), sessionState (int32, ignored on reading),
// totalTimePlayed (int64 ticks).
class SessionStateComponent final : public Component, public IBinarySerializable, public IOnAfterLoadedCallbackReceiver {
 public:
  static constexpr TypeAlias Alias = TypeAlias::SessionStateComponent;

  SessionStateComponent();
  explicit SessionStateComponent(BlankTag) {}

  // The unsaved time of the current period, never below zero.
  TimeSpan Offset() const;
  TimeSpan TotalTimePlayed() const { return totalTimePlayed + Offset(); }

  TypeAlias GetTypeAlias() const override { return Alias; }
  // Writing folds the current period into the total and starts a new one.
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;
  void OnAfterLoaded(Entity& entity) override;

  std::string sessionId;
  std::int32_t sessionsCount = 0;
  SessionState sessionState = SessionState::None;
  // Changed by writing, which is const for the serializer.
  mutable TimeSpan totalTimePlayed;
  // The engine's real time since start-up, in seconds, at which the unsaved period began.
  mutable double periodStartTime = 0;

 private:
  static double RealtimeNow();
};

}  // namespace core
