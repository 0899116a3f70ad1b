#pragma once

#include <cstdint>
#include <memory>

#include "framework/foundation/registry/TypeAlias.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"

namespace core {

// Marks a scene object an entity may be bound to, by a type alias and a number; the entity's
// SceneObjectLinkComponent names the same pair. Designer fields "typeAlias", "number".
class SceneObjectLinkBehaviour final : public platform::EngineComponent, public platform::JsonFields {
 public:
  SceneObjectLinkBehaviour() = default;
  SceneObjectLinkBehaviour(TypeAlias typeAlias, std::int32_t number) : typeAlias(typeAlias), number(number) {}

  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<SceneObjectLinkBehaviour>(*this); }

  // number + alias * 23, for display; links are matched on the pair, since different pairs share ids.
  std::int32_t SceneObjectId() const;
  bool Links(TypeAlias alias, std::int32_t linkNumber) const { return typeAlias == alias && number == linkNumber; }

  TypeAlias typeAlias = TypeAlias::None;
  std::int32_t number = 0;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("typeAlias", typeAlias);
    visitor.Field("number", number);
  }
};

}  // namespace core
