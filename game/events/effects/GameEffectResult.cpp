/*
 * Builds a result from a calculated effect, saves and loads it, and reads its payload back.
 * GetResultSingle stores the value as JSON text, which Payload parses again when a text method
 * asks for it.
 */
#include "game/events/effects/GameEffectResult.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"
#include "game/events/effects/GameEffect.h"
#include "game/life/records/RecordSlot.h"

namespace project {

nlohmann::json GameEffectResult::Payload() const {
  // Parses without exceptions: malformed text gives a discarded value, which Result turns into the
  // default of the requested type.
  return nlohmann::json::parse(result, nullptr, false);
}

void GameEffectResult::SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const {
  nlohmann::json effect = nlohmann::json::object();
  RecordSlot<GameEffect>(gameEffect).WriteJsonFields(effect);
  writer.WriteString(effect.dump());
  targetId.SaveBinary(writer, context);
  invokerId.SaveBinary(writer, context);
  writer.WriteString(result);
}

// Reads in the order SaveBinary writes. Effect text that is no JSON object leaves the effect null,
// yet the ids and the payload are still read.
void GameEffectResult::LoadBinary(core::BinaryReader& reader, core::SerializationContext* context) {
  const nlohmann::json effect = nlohmann::json::parse(reader.ReadString(), nullptr, false);
  gameEffect = effect.is_object() ? RecordSlot<GameEffect>::ReadFile(effect, "a saved game effect result") : nullptr;
  targetId.LoadBinary(reader, context);
  invokerId.LoadBinary(reader, context);
  result = reader.ReadString();
}

std::shared_ptr<GameEffectResult> GameEffectExtensions::GetResultSingle(GameEffect& effect, const nlohmann::json& value) {
  auto made = std::make_shared<GameEffectResult>();
  // Null when no shared pointer owns the effect.
  made->gameEffect = std::dynamic_pointer_cast<GameEffect>(effect.weak_from_this().lock());
  if (const auto target = effect.Target()) made->targetId = target->Id();
  if (const auto invoker = effect.Invoker()) made->invokerId = invoker->Id();
  made->result = value.dump();
  return made;
}

}  // namespace project
