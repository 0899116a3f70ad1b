/*
 * Looks up a school year by index; the returned pointer leads into the vector and is invalidated
 * if that reallocates.
 */
#include "game/events/school/SchoolStatusComponent.h"

namespace project {

SchoolYear* SchoolStatusComponent::Year(std::int32_t index) {
  return index < 0 || index >= static_cast<std::int32_t>(years.size()) ? nullptr : &years[static_cast<std::size_t>(index)];
}

const SchoolYear* SchoolStatusComponent::Year(std::int32_t index) const { return const_cast<SchoolStatusComponent*>(this)->Year(index); }

}  // namespace project
