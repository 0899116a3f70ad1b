#include "game/spine/App.h"

#include "framework/foundation/serialization/RunningVersion.h"

namespace project {

std::int32_t App::Version() { return core::RunningVersion::Get(); }

}  // namespace project
