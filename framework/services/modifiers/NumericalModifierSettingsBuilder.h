/*
 * Binds the generic component builder to NumericalModifierSettings and adds no behaviour.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "framework/services/modifiers/NumericalModifierSettings.h"

namespace core {

class NumericalModifierSettingsBuilder final : public ComponentBuilderOf<NumericalModifierSettings> {};

}  // namespace core
