/*
 * Serializes general as the one record of the game and never writes temp, so a load has to replace
 * both pointers.
 */
#include "framework/services/saves/GameState.h"

#include "framework/entities/dimensions/Dimension.h"
#include "framework/foundation/serialization/BinarySerializerRuntime.h"

namespace core {

GameState::GameState()
    : general(std::make_shared<Dimension>(DimensionName::Game)), temp(std::make_shared<Dimension>(DimensionName::GameTemp)) {}

void GameState::SaveBinary(BinaryWriter& writer, SerializationContext* context) const {
  // general is dereferenced unchecked: a state made with BlankTag holds null here until LoadBinary
  // has run.
  BinarySerializerRuntime::Serialize(static_cast<const IBinarySerializable&>(*general), writer, context);
}

void GameState::LoadBinary(BinaryReader& reader, SerializationContext* context) {
  general = BinarySerializerRuntime::Deserialize<Dimension>(reader, context);
  temp = std::make_shared<Dimension>(DimensionName::GameTemp);
}

}  // namespace core
