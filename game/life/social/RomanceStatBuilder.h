/*
 * Binds the generic component builder to RomanceStat, adding no behaviour itself.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/social/RomanceStat.h"

namespace project {

class RomanceStatBuilder final : public core::ComponentBuilderOf<RomanceStat> {};

}  // namespace project
