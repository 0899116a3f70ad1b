/*
 * Turns a component into JSON text and back by the kind of JSON its class is registered with.
 * Write and Read share that lookup, then cast the component to the interface the kind needs.
 * ReadDesignerValue takes parsed JSON instead and goes by the interfaces the component implements,
 * without asking the registry.
 */
#include "framework/entities/core/ComponentJson.h"

#include <fmt/format.h>

#include "framework/entities/core/DimensionNameText.h"
#include "framework/foundation/registry/TypeUtilities.h"
#include "framework/foundation/serialization/json/IJsonSerializable.h"
#include "platform/core/EngineJson.h"
#include "platform/core/Exceptions.h"
#include "platform/core/JsonFields.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"

namespace core {

namespace {

// The JSON the class is marked with, or nothing for an unmarked (or unregistered) class.
std::optional<JsonSerializer> JsonKindOf(const Component& component) {
  // Component is polymorphic, so typeid of the reference gives the object's real class, which is
  // the one looked up.
  const RegisteredType* entry = TypeUtilities::Registry().Find(std::type_index(typeid(component)));
  if (!entry || !entry->traits.jsonComponent) return std::nullopt;
  return entry->traits.jsonSerializer;
}

void LogNotJson(const Component& component) {
  platform::Log::Error(fmt::format("Компонент {} не является json-сериализуемым", ToString(component.GetTypeAlias())));
}

template <class Role, class Object>
Role& RoleOf(Object& component) {
  // The pointer form of the cast yields null on a mismatch, which lets the error name both
  // classes; a reference cast would raise std::bad_cast.
  auto* role = dynamic_cast<Role*>(&component);
  if (!role)
    throw platform::InvalidCastException(fmt::format("Unable to cast object of type '{}' to type '{}'.",
                                                     platform::TypeName(typeid(component)), platform::TypeNameOf<Role>()));
  return *role;
}

[[noreturn]] void ThrowUnknownKind(JsonSerializer kind) {
  throw platform::ArgumentOutOfRangeException(fmt::format("Unknown JSON kind {}", static_cast<int>(kind)));
}

}  // namespace

std::optional<std::string> ComponentJson::Write(const Component& component) {
  const auto kind = JsonKindOf(component);
  if (!kind) {
    LogNotJson(component);
    return std::nullopt;
  }
  switch (*kind) {
    case JsonSerializer::EngineJson:
      return platform::EngineJson::ToPrettyJson(RoleOf<const platform::IEngineJsonFields>(component));
    case JsonSerializer::LibraryJson:
      return platform::EngineJson::ToJson(RoleOf<const platform::IEngineJsonFields>(component));
    case JsonSerializer::Custom:
      return RoleOf<const IJsonSerializable>(component).ToJson();
  }
  // Reached when the registered value matches none of the cases.
  ThrowUnknownKind(*kind);
}

ComponentPtr ComponentJson::Read(const ComponentPtr& component, std::string_view json,
                                 const std::function<ComponentPtr()>& makeNew) {
  const auto kind = JsonKindOf(*component);
  if (!kind) {
    LogNotJson(*component);
    return nullptr;
  }
  switch (*kind) {
    case JsonSerializer::EngineJson:
      platform::EngineJson::FromJsonOverwrite(json, RoleOf<platform::IEngineJsonFields>(*component));
      // Null tells the caller that there is nothing to put in place: the component it already
      // holds was changed.
      return nullptr;
    case JsonSerializer::LibraryJson: {
      // Starting from a new component leaves fields the text lacks at their constructor values,
      // where EngineJson keeps the previous ones.
      ComponentPtr made = makeNew();
      platform::EngineJson::FromJsonOverwrite(json, RoleOf<platform::IEngineJsonFields>(*made));
      return made;
    }
    case JsonSerializer::Custom:
      RoleOf<IJsonSerializable>(*component).FromJson(json);
      return nullptr;
  }
  ThrowUnknownKind(*kind);
}

void ComponentJson::ReadDesignerValue(Component& component, const nlohmann::json& value, std::string_view origin) {
  // An empty object sets nothing, so a component without field JSON can be given {} and no error
  // is logged. A JSON null is not an object and goes on to the checks below.
  if (value.is_object() && value.empty()) return;
  // Tried first because this route passes the origin along; the plain interface below receives the
  // value alone.
  if (auto* visited = dynamic_cast<platform::JsonFields*>(&component)) {
    visited->ReadDesignerFields(value, origin);
    return;
  }
  if (auto* plain = dynamic_cast<platform::IEngineJsonFields*>(&component)) {
    plain->ReadJsonFields(value);
    return;
  }
  platform::Log::Error(fmt::format("The component {} has no field JSON, yet {} gives it values",
                                   ToString(component.GetTypeAlias()), origin));
}

}  // namespace core
