/*
 * Lets a blueprint carry a MoneyStat, built by the base template.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/economy/MoneyStat.h"

namespace project {

class MoneyStatBuilder final : public core::ComponentBuilderOf<MoneyStat> {};

}  // namespace project
