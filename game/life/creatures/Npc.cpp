#include "game/life/creatures/Npc.h"

#include "framework/entities/core/Entity.h"
#include "game/life/social/FriendshipAndRomance.h"

namespace project {

void Npc::Initialize() {
  Character::Initialize();
  PublishInitialized(std::dynamic_pointer_cast<Npc>(shared_from_this()));
}

void Npc::PrimeInitialization() {
  Character::PrimeInitialization();
  friendshipAndRomance = e->GetOrCreate<FriendshipAndRomance>();
}

}  // namespace project
