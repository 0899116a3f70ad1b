/*
 * Declares a float stat told apart by its class and alias.
 */
#pragma once

#include "framework/services/stats/FloatStat.h"

namespace project {

class AttractionStat final : public core::FloatStatOf<AttractionStat, core::TypeAlias::AttractionStat> {};

}  // namespace project
