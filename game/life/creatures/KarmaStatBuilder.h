/*
 * Lets a blueprint carry a KarmaStat, built by the base template.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/creatures/KarmaStat.h"

namespace project {

class KarmaStatBuilder final : public core::ComponentBuilderOf<KarmaStat> {};

}  // namespace project
