/*
 * Lets a blueprint carry a ManaStat, built by the base template.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/creatures/ManaStat.h"

namespace project {

class ManaStatBuilder final : public core::ComponentBuilderOf<ManaStat> {};

}  // namespace project
