#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "framework/entities/core/ComponentBuilder.h"
#include "framework/entities/core/ComponentJson.h"

namespace core {

// The builder of a component class T: it owns the prepared component, made with T's constructor.
// Concrete builders derive from it and add a constructor at most.
template <class T>
class ComponentBuilderOf : public ComponentBuilder {
 public:
  ComponentBuilderOf() : component(std::make_shared<T>()) {}

  TypeAlias ComponentAlias() const override { return component->GetTypeAlias(); }
  ComponentPtr GetComponent() const override { return component; }
  std::optional<std::type_index> GetComponentType() const override { return std::type_index(typeid(T)); }
  ComponentPtr CreateComponent() const override {
    if (Component::IsReadOnly(ComponentAlias())) return nullptr;
    return component->Clone();
  }

  std::optional<std::string> ToJson() const override { return ComponentJson::Write(*component); }
  void FromJson(std::string_view json) override {
    if (auto replaced = ComponentJson::Read(component, json, [] { return std::make_shared<T>(); }))
      component = std::static_pointer_cast<T>(replaced);
  }
  void ReadDesignerValue(const nlohmann::json& value, std::string_view origin) override {
    ComponentJson::ReadDesignerValue(*component, value, origin);
  }

  std::shared_ptr<T> component;
};

}  // namespace core
