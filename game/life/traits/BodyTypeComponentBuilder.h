#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/traits/BodyTypeComponent.h"

namespace project {

// Puts a body type on blueprints.
class BodyTypeComponentBuilder final : public core::ComponentBuilderOf<BodyTypeComponent> {};

}  // namespace project
