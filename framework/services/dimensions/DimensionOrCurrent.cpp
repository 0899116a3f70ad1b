/*
 * Resolves the dimension lazily and keeps it; while the result is null, each call asks again.
 */
#include "framework/services/dimensions/DimensionOrCurrent.h"

#include "framework/entities/dimensions/Dimension.h"

namespace core {

const std::shared_ptr<Dimension>& DimensionOrCurrent::Get() {
  if (!dimension) dimension = Dimension::Current();
  return dimension;
}

}  // namespace core
