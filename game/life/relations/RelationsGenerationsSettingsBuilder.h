/*
 * Binds the generic component builder to RelationsGenerationSettings; RegisterRelationsBuilders
 * adds it to the builder kinds.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/relations/RelationsGenerationSettings.h"

namespace project {

class RelationsGenerationsSettingsBuilder final : public core::ComponentBuilderOf<RelationsGenerationSettings> {};

}  // namespace project
