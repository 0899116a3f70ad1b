#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/foundation/serialization/json/IJsonSerializable.h"
#include "platform/engine/objects/EngineComponent.h"

namespace core {

// Speaks for every IJsonEngineComponent of its scene object. The JSON is an array with one object per
// such component, in component order: {"engineComponent": its Id, "data": its own JSON}.
class JsonSerializableBehaviour : public platform::EngineComponent, public IJsonSerializable {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override {
    return std::make_shared<JsonSerializableBehaviour>(*this);
  }

  std::string ToJson() const override;
  // Applies each element to the first component of its id; an element whose component the object lacks
  // is logged and skipped. JSON that is not an array of objects, or data that is not JSON, raises.
  void FromJson(std::string_view json) override;
  void PrintInConsole() const;
};

}  // namespace core
