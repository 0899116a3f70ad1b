#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/events/school/StudiesListComponent.h"

namespace project {

// Puts the list of studies on the school's blueprint.
class StudiesListComponentBuilder final : public core::ComponentBuilderOf<StudiesListComponent> {};

}  // namespace project
