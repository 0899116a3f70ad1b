/*
 * Gathers the JSON of the IJsonEngineComponent components on one scene object into an array, and
 * hands the elements of such an array back to them. Both directions ask the scene object for its
 * components through JsonComponentsOf on each call, so no list is cached. Elements are matched by
 * id, not by position, so their order need not follow the components'.
 */
#include "framework/foundation/serialization/json/JsonSerializableBehaviour.h"

#include <nlohmann/json.hpp>

#include "framework/foundation/serialization/json/IJsonEngineComponent.h"
#include "framework/foundation/serialization/json/JsonKeys.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/engine/objects/SceneObject.h"

namespace core {

namespace {

std::vector<std::shared_ptr<IJsonEngineComponent>> JsonComponentsOf(const platform::EngineComponent& behaviour) {
  // Without a scene object there are no components: ToJson then gives an empty array, and FromJson
  // logs each well-formed element as missing.
  const auto object = behaviour.GetSceneObject();
  return object ? object->GetComponents<IJsonEngineComponent>() : std::vector<std::shared_ptr<IJsonEngineComponent>>{};
}

}  // namespace

std::string JsonSerializableBehaviour::ToJson() const {
  nlohmann::json array = nlohmann::json::array();
  for (const auto& component : JsonComponentsOf(*this)) {
    nlohmann::json element = nlohmann::json::object();
    element[std::string(JsonKeys::EngineComponent)] = component->Id();
    // Parsed so that the data nests as JSON; added as plain text it would become one escaped
    // string.
    element[std::string(JsonKeys::Data)] = nlohmann::json::parse(component->ToJson());
    array.push_back(std::move(element));
  }
  return array.dump(4);
}

void JsonSerializableBehaviour::FromJson(std::string_view json) {
  // The whole text is parsed before a component is touched, but elements are applied one by one:
  // an exception at a later element leaves earlier components changed.
  const nlohmann::json array = nlohmann::json::parse(json);
  if (!array.is_array()) throw nlohmann::json::type_error::create(302, "the scene object JSON must be an array", &array);
  const auto components = JsonComponentsOf(*this);
  for (const auto& element : array) {
    if (!element.is_object())
      throw platform::InvalidCastException("Unable to cast an element of type '" + std::string(element.type_name()) +
                                           "' to a JSON object.");
    const std::string id = element.at(std::string(JsonKeys::EngineComponent)).get<std::string>();
    std::shared_ptr<IJsonEngineComponent> target;
    for (const auto& component : components)
      if (component->Id() == id) {
        target = component;
        break;
      }
    if (!target) {
      const auto object = GetSceneObject();
      platform::Log::Error((object ? object->Name() : std::string()) + " – отсутствует компонент " + id);
      continue;
    }
    target->FromJson(element.at(std::string(JsonKeys::Data)).dump());
  }
}

void JsonSerializableBehaviour::PrintInConsole() const { platform::Log::Info(ToJson()); }

}  // namespace core
