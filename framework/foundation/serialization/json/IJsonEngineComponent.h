#pragma once

#include <string>

#include "framework/foundation/serialization/json/IJsonSerializable.h"

namespace core {

// A scene-object component that its object's JSON (JsonSerializableBehaviour) carries under Id.
class IJsonEngineComponent : public IJsonSerializable {
 public:
  virtual std::string Id() const = 0;
};

}  // namespace core
