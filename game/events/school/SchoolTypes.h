#pragma once

#include "framework/entities/core/ComponentBuilderKinds.h"
#include "framework/foundation/registry/TypeRegistry.h"

namespace project {

class DesignerKinds;

// The school's, the studies' and the courses' records and controllers, their blueprint builders, and
// the two effect kinds the school year's end runs.
void RegisterSchoolTypes(core::TypeRegistry& registry);
void RegisterSchoolBuilders(core::ComponentBuilderKinds& kinds);
void RegisterSchoolKinds(DesignerKinds& kinds);

}  // namespace project
