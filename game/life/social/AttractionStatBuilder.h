/*
 * Binds the generic component builder to AttractionStat, adding no behaviour itself.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "game/life/social/AttractionStat.h"

namespace project {

class AttractionStatBuilder final : public core::ComponentBuilderOf<AttractionStat> {};

}  // namespace project
