#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "framework/entities/core/Component.h"

namespace core {

// One entry of a blueprint: it holds one prepared component, copies of which go into the entities the
// blueprint builds. This base holds nothing and answers nothing; ComponentBuilderOf<T> is every real builder.
class ComponentBuilder {
 public:
  // The designers' name of the field that holds the prepared component.
  static constexpr std::string_view NameOfComponent = "component";

  virtual ~ComponentBuilder() = default;

  virtual TypeAlias ComponentAlias() const { return TypeAlias::None; }
  // The prepared component itself, not a copy (spelled with Get: the class is named Component).
  virtual ComponentPtr GetComponent() const { return nullptr; }
  virtual std::optional<std::type_index> GetComponentType() const { return std::nullopt; }
  // A copy for a new entity; nothing for a read-only component.
  virtual ComponentPtr CreateComponent() const { return nullptr; }
  virtual std::optional<std::string> ToJson() const { return std::nullopt; }
  virtual void FromJson(std::string_view json) { (void)json; }
  // Sets the prepared component from its field JSON in designer data; names no field takes are
  // written to the error log with the origin.
  virtual void ReadDesignerValue(const nlohmann::json& value, std::string_view origin) {
    (void)value;
    (void)origin;
  }
};

}  // namespace core
