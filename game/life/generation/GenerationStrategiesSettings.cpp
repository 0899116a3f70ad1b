/*
 * Runs a blueprint's generation steps one after another on the same entity, so later steps see
 * what earlier ones wrote.
 */
#include "game/life/generation/GenerationStrategiesSettings.h"

namespace project {

void GenerationStrategiesSettings::GenerateComponents(core::Entity& entity, const core::EntityPtr& invoker) const {
  for (const RecordSlot<GenerationStrategy>& strategy : strategies)
    if (strategy) strategy->Generate(entity, invoker);
}

}  // namespace project
