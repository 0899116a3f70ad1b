/*
 * Reads the engine clock by which both controllers space their cloud copies.
 */
#include "framework/services/cloud/CloudSaveClock.h"

#include "platform/engine/Engine.h"

namespace core {

double CloudSaveClock::Monotonic() { return platform::Engine::Current().Time().RealtimeSinceStartup(); }

}  // namespace core
