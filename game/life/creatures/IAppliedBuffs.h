#pragma once

#include <string>

#include "framework/entities/core/Entity.h"
#include "game/life/ITurnBased.h"

namespace project {

// What a creature needs of the buffs applied to it: their yearly ticks, and starting a buff of a
// blueprint on it. The buffs themselves live with the game events, above the creatures.
class IAppliedBuffs : public ITurnBased {
 public:
  // Starts the buff on the owner with the invoker as its cause; a blocked or unknown buff starts nothing.
  virtual void StartBuff(const std::string& buffId, const core::EntityPtr& invoker) = 0;
};

}  // namespace project
