#pragma once

#include <cstdint>

namespace project {

// How a relation prerequisite names the relations it accepts: by type flags or by kind ids.
enum class RelationRestrictionType : std::int32_t {
  RelationType = 0,
  Relation = 1,
};

}  // namespace project
