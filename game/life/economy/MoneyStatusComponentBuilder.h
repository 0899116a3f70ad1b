/*
 * Lets a blueprint carry a MoneyComponent, even though the builder's name says status.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/economy/MoneyComponent.h"

namespace project {

class MoneyStatusComponentBuilder final : public core::ComponentBuilderOf<MoneyComponent> {};

}  // namespace project
