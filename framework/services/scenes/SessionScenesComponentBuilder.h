#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "framework/services/scenes/SessionScenes.h"

namespace core {

// The builder of the old sessions' default scene.
class SessionScenesComponentBuilder final : public ComponentBuilderOf<SessionScenes> {};

}  // namespace core
