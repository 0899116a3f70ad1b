#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/entities/core/ComponentBuilder.h"
#include "framework/entities/core/ComponentCast.h"
#include "framework/entities/core/IEntityBlueprint.h"
#include "framework/entities/core/IEntityCreator.h"
#include "framework/foundation/serialization/json/IJsonSerializable.h"
#include "platform/engine/assets/DataAsset.h"

namespace core {

class Entity;

// A blueprint: the designers' description of a kind of entity, a list of component builders that may
// extend the list of an ancestor blueprint. It builds entities (each with its own copy of every saved
// component) and serves the read-only components, which stay the blueprint's own, shared objects.
// Its name is its asset id; ancestors are found by id through BlueprintLookup.
//
// Designer file:
//   {"id": "Hero", "ancestor": "Person",
//    "componentBuilders": [{"component": "TypeComponent", "value": {"alias": 10004}}, ...]}
// "id" (checked against the asset id) and "ancestor" may be left out; "component" is the component's
// TypeAlias member name and "value" its field JSON.
class EntityBuilder final : public platform::DataAsset, public IEntityBlueprint, public IEntityCreator, public IJsonSerializable {
 public:
  // The ancestor blueprint, fetched on first need and again once the cached one is destroyed; nothing
  // without an ancestor or when the id finds no blueprint.
  std::shared_ptr<const EntityBuilder> AncestorBuilder() const;

  // A new entity, not yet in any dimension: the ancestors' builders first, then this list, a later
  // builder replacing an earlier one of the same alias; its BlueprintComponent names this blueprint.
  std::shared_ptr<Entity> CreateEntity() const override;

  // The prepared component of the first builder of the alias in the chain (this list, then the ancestors').
  ComponentPtr GetComponent(TypeAlias typeAlias) const override;
  // The prepared component of the first builder in the chain whose component is a T.
  template <class T>
  std::shared_ptr<T> GetComponent() const {
    return ComponentCast<T>(FindComponent([](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; }));
  }
  ComponentPtr FindComponent(const std::function<bool(const Component&)>& matches) const override;

  // The values of this list's JSON components (not the ancestors'):
  // [{"component": alias member name, "value": the builder's JSON}, ...].
  std::string ToJson() const override;
  // Applies such an array to this list's builders. A "component" text naming no alias raises
  // SerializationException "<text> – не удается десериализовать в TypeAlias" (elements before it stay
  // applied); an alias without a builder here logs "{0} не содержит компонента {1}" and is skipped.
  void FromJson(std::string_view json) override;

  // Reads the designer file form; unknown members, component names without a builder and unknown
  // fields are written to the error log with the origin and skipped.
  void ReadDesignerFile(const nlohmann::json& file, std::string_view origin);

  bool hasAncestor = false;
  std::string ancestor;
  std::vector<std::shared_ptr<ComponentBuilder>> componentBuilders;

 private:
  // This blueprint, then each ancestor in turn; a blueprint met twice ends the chain, logged.
  std::vector<std::shared_ptr<const EntityBuilder>> Chain() const;

  mutable std::weak_ptr<const EntityBuilder> ancestorBuilder;
};

}  // namespace core
