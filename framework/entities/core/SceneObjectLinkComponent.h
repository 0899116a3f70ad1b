#pragma once

#include <cstdint>

#include "framework/entities/core/Component.h"
#include "platform/core/JsonFields.h"

namespace core {

// Names the scene object, placed in the scene by designers, that the entity is bound to. Read-only:
// it lives in the blueprint. The object's id is number + alias * 23, the same as its link marker's.
// Designer data: "typeAlias", "number".
class SceneObjectLinkComponent final : public Component, public platform::JsonFields {
 public:
  static constexpr TypeAlias Alias = TypeAlias::SceneObjectLinkComponent;
  static constexpr bool ReadOnly = true;

  SceneObjectLinkComponent() = default;
  explicit SceneObjectLinkComponent(BlankTag) {}
  SceneObjectLinkComponent(TypeAlias typeAlias, std::int32_t number) : typeAlias(typeAlias), number(number) {}

  static std::int32_t CalculateSceneObjectId(TypeAlias typeAlias, std::int32_t number);
  std::int32_t SceneObjectId() const { return CalculateSceneObjectId(typeAlias, number); }

  TypeAlias GetTypeAlias() const override { return Alias; }

  TypeAlias typeAlias = TypeAlias::None;
  std::int32_t number = 0;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("typeAlias", typeAlias);
    visitor.Field("number", number);
  }
  std::shared_ptr<Component> DeepCopy() const override { return std::make_shared<SceneObjectLinkComponent>(*this); }
};

}  // namespace core
