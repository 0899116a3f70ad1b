/*
 * Supplies the small classes that service tests use in place of game ones: two scene components, a
 * controller for Hero, controllers for Npc and Pet that record their start and end, and a strategy
 * asset that picks nothing. They can be found by kind, alias or type name once registered.
 * ControllerEvents is the list through which the recording controllers report to a test.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/entities/controllers/MainController.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/references/EntityPickStrategy.h"
#include "platform/engine/assets/DataAsset.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"

namespace core::testing {

// A scene component with one field, kind "Probe" in templates.
class ProbeBehaviour final : public platform::EngineComponent, public platform::JsonFields {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<ProbeBehaviour>(*this); }
  std::int32_t value = 0;

 protected:
  // "value" is the JSON key that fills the field, so renaming it here breaks templates that set
  // it.
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("value", value); }
};

// A scene component without fields, kind "Tag".
class TagBehaviour final : public platform::EngineComponent {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<TagBehaviour>(*this); }
};

// The main controller of Hero entities.
class HeroController final : public MainController {
 public:
  static constexpr TypeAlias Alias = TypeAlias::Hero;
  HeroController() = default;
  explicit HeroController(BlankTag) {}
  TypeAlias GetTypeAlias() const override { return Alias; }
};

// Main controllers that write "<hook> <guid>" to ControllerEvents when initialized and disabled.
std::vector<std::string>& ControllerEvents();

// The alias is a template argument, so Npc and Pet get distinct classes that can be registered
// side by side.
template <TypeAlias TypeOfEntity>
class RecordingController final : public MainController {
 public:
  static constexpr TypeAlias Alias = TypeOfEntity;
  RecordingController() = default;
  explicit RecordingController(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }
  void Initialize() override {
    MainController::Initialize();
    ControllerEvents().push_back("init " + std::to_string(GetEntity()->Guid()));
  }
  void Disable() override {
    // Written before the base call, so the guid is read while the entity is still attached,
    // whatever MainController::Disable does with it.
    ControllerEvents().push_back("disable " + std::to_string(GetEntity()->Guid()));
    MainController::Disable();
  }
};

using NpcController = RecordingController<TypeAlias::Npc>;
using PetController = RecordingController<TypeAlias::Pet>;

// A pick-strategy asset that picks nothing.
class NoPickStrategy final : public platform::DataAsset, public EntityPickStrategy {
 public:
  std::shared_ptr<Entity> PickEntity(const EntityFilter&) const override { return nullptr; }
};

}  // namespace core::testing
