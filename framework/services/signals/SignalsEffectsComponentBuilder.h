/*
 * Gives the signal table a builder type and adds nothing to ComponentBuilderOf.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "framework/services/signals/SignalsEffectsComponent.h"

namespace core {

class SignalsEffectsComponentBuilder final : public ComponentBuilderOf<SignalsEffectsComponent> {};

}  // namespace core
