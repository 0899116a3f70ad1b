/*
 * Saves a creature's avatar set as its id alone and finds the set itself through the avatars
 * manager. The lookup is made on every call and nothing is cached, so a changed id takes effect at
 * once.
 */
#include "game/life/races/AvatarsInfoComponent.h"

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"
#include "game/life/GameManagers.h"
#include "game/life/races/AvatarsManager.h"

namespace project {

std::shared_ptr<Avatars> AvatarsInfoComponent::GetAvatars() const {
  const auto manager = GameManagers::Find<AvatarsManager>();
  return manager ? manager->GetElementById(avatarId) : nullptr;
}

void AvatarsInfoComponent::SaveBinary(core::BinaryWriter& writer, core::SerializationContext*) const { writer.WriteString(avatarId); }

void AvatarsInfoComponent::LoadBinary(core::BinaryReader& reader, core::SerializationContext*) { avatarId = reader.ReadString(); }

}  // namespace project
