#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/social/SexOrientationComponent.h"

namespace project {

// Puts a sexual orientation on blueprints.
class SexualOrientationComponentBuilder final : public core::ComponentBuilderOf<SexOrientationComponent> {};

}  // namespace project
