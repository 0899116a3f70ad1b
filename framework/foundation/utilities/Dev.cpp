/*
 * Forwards each message unchanged to the platform log, at info or error level.
 */
#include "framework/foundation/utilities/Dev.h"

#include "platform/core/Log.h"

namespace core {

void Dev::Log(std::string_view message) { platform::Log::Info(message); }
void Dev::LogError(std::string_view message) { platform::Log::Error(message); }

}  // namespace core
