/*
 * Builds the display text from the asset name and, through typeid, the object's run-time class.
 */
#include "framework/entities/references/EntityPickStrategy.h"

#include <fmt/format.h>

#include "framework/entities/core/SimpleTypeName.h"

namespace core {

std::string EntityPickStrategy::ToString() const { return fmt::format("{} ({})", name_, SimpleTypeName(typeid(*this))); }

}  // namespace core
