/*
 * Stores a creature's race as an id and looks the race up in the race manager on each call. Only
 * the id is saved, so the race object is shared and never written with the creature.
 */
#include "game/life/races/RaceComponent.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"
#include "game/life/GameManagers.h"
#include "game/life/races/RaceManager.h"

namespace project {

std::shared_ptr<Race> RaceComponent::GetRace() const {
  const auto manager = GameManagers::Find<RaceManager>();
  return manager ? manager->GetRace(raceId) : nullptr;
}

void RaceComponent::SaveBinary(core::BinaryWriter& writer, core::SerializationContext*) const { writer.WriteString(raceId); }

void RaceComponent::LoadBinary(core::BinaryReader& reader, core::SerializationContext*) { raceId = reader.ReadString(); }

}  // namespace project
