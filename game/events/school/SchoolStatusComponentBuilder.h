#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/events/school/SchoolStatusComponent.h"

namespace project {

// Puts the school years and their studies on the school's blueprint.
class SchoolStatusComponentBuilder final : public core::ComponentBuilderOf<SchoolStatusComponent> {};

}  // namespace project
