/*
 * Lets blueprints carry a happiness stat through the shared builder template.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/creatures/HappinessStat.h"

namespace project {

class HappinessStatBuilder final : public core::ComponentBuilderOf<HappinessStat> {};

}  // namespace project
