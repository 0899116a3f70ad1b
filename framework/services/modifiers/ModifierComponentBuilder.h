/*
 * Binds the generic component builder to ModifierComponent and adds no behaviour.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "framework/services/modifiers/ModifierComponent.h"

namespace core {

class ModifierComponentBuilder final : public ComponentBuilderOf<ModifierComponent> {};

}  // namespace core
