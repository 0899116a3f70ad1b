#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "framework/entities/core/Component.h"

namespace core {

// The JSON of a builder's prepared component, in the JSON its class is marked with (JsonComponent).
class ComponentJson {
 public:
  // EngineJson: the field JSON, laid out for reading; LibraryJson: the field JSON in one line; Custom:
  // the component's own ToJson. An unmarked class logs "Компонент {0} не является json-сериализуемым"
  // and gives nothing.
  static std::optional<std::string> Write(const Component& component);
  // EngineJson overwrites the component in place (fields the text lacks keep their values); LibraryJson
  // reads a new component from makeNew and answers it, for the caller to put in place; Custom hands the
  // text to the component's own FromJson. An unmarked class logs as Write and changes nothing.
  static ComponentPtr Read(const ComponentPtr& component, std::string_view json, const std::function<ComponentPtr()>& makeNew);
  // Designer data: the field JSON over the component, names no field takes logged with the origin.
  static void ReadDesignerValue(Component& component, const nlohmann::json& value, std::string_view origin);
};

}  // namespace core
