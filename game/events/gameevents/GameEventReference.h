#pragma once

#include "framework/entities/core/Entity.h"
#include "framework/foundation/registry/TypeAlias.h"

namespace project {

// An extra reference a new instance records for its effects (the job of a promotion event under Job).
struct GameEventReference {
  core::EntityPtr entity;
  core::TypeAlias alias = core::TypeAlias::None;
};

}  // namespace project
