/*
 * Gives the relations manager's settings component the standard builder, with nothing added.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/relations/AllRelationsSettings.h"

namespace project {

class AllRelationsSettingsBuilder final : public core::ComponentBuilderOf<AllRelationsSettings> {};

}  // namespace project
