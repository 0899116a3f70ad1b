#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/foundation/registry/TypeAlias.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"

namespace core {

class Entity;

// Kept for old scenes: a scene object that makes its entity from a blueprint ("config") and binds it
// to itself through its link. Designer fields "entityType", "config", "creationPriority".
class SceneObjectEntityCreator final : public platform::EngineComponent, public platform::JsonFields {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<SceneObjectEntityCreator>(*this); }

  // Creates the entity in the current dimension, gives it this object's link and links it to this
  // object; nothing (logged) without the blueprint.
  std::shared_ptr<Entity> CreateEntity();

  TypeAlias entityType = TypeAlias::None;
  std::string config;
  std::int32_t creationPriority = 0;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("entityType", entityType);
    visitor.Field("config", config);
    visitor.Field("creationPriority", creationPriority);
  }
};

}  // namespace core
