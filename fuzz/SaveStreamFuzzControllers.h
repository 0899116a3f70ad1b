#pragma once

#include "framework/entities/controllers/EntityController.h"
#include "framework/entities/controllers/MainController.h"

namespace fuzzing {

// Main controllers for two entity types and further controllers for the aliases that saves record, so
// that fuzzed saves reach the loaded initialization and the recreation of recorded controllers.
class HeroController : public core::MainController {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::Hero;
  HeroController() = default;
  explicit HeroController(core::BlankTag) {}
  core::TypeAlias GetTypeAlias() const override { return Alias; }
};

class NpcController : public core::MainController {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::Npc;
  NpcController() = default;
  explicit NpcController(core::BlankTag) {}
  core::TypeAlias GetTypeAlias() const override { return Alias; }
};

class MoneyController : public core::EntityController {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::MoneyController;
  MoneyController() = default;
  explicit MoneyController(core::BlankTag) {}
  core::TypeAlias GetTypeAlias() const override { return Alias; }
};

class PetsController : public core::EntityController {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::PetsController;
  PetsController() = default;
  explicit PetsController(core::BlankTag) {}
  core::TypeAlias GetTypeAlias() const override { return Alias; }
  int GetDisablePriority() const override { return core::DisablePriority::RxController; }
};

}  // namespace fuzzing
