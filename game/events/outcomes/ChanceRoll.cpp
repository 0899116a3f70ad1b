#include "game/events/outcomes/ChanceRoll.h"

#include "platform/core/EngineRandom.h"

namespace project {

bool ChanceRoll::Succeeds(float chance) { return platform::EngineRandom::Range().Range(0.0f, 1.0f) <= chance; }

}  // namespace project
