#pragma once

#include "framework/entities/controllers/EntityController.h"
#include "framework/entities/controllers/MainController.h"

namespace fuzzing {

// Main controllers for two entity types and further controllers for the aliases that saves record, so
// that fuzzed saves reach the loaded initialization and the recreation of recorded controllers.
class HeroController : public core::MainController {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::Hero;
  core::TypeAlias GetTypeAlias() const override { return Alias; }
};

class NpcController : public core::MainController {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::Npc;
  core::TypeAlias GetTypeAlias() const override { return Alias; }
};

class MoneyController : public core::EntityController {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::MoneyController;
  core::TypeAlias GetTypeAlias() const override { return Alias; }
};

class PetsController : public core::EntityController {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::PetsController;
  core::TypeAlias GetTypeAlias() const override { return Alias; }
  int GetDisablePriority() const override { return core::DisablePriority::RxController; }
};

}  // namespace fuzzing
