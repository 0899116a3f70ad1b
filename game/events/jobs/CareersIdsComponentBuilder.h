#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/events/jobs/CareersIdsComponent.h"

namespace project {

// Puts a company's careers on its blueprint.
class CareersIdsComponentBuilder final : public core::ComponentBuilderOf<CareersIdsComponent> {};

}  // namespace project
