#pragma once

#include <memory>
#include <string>

#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/SceneObject.h"

namespace core {

// The scene's input controller, as far as the start-up needs it: it holds the template of the asset
// system's scene object. Designer field "assetSystemTemp": the template file's location in the data
// folder, read with the controller (a missing or unreadable file raises).
class InputController final : public platform::EngineComponent, public platform::JsonFields {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<InputController>(*this); }

  std::shared_ptr<platform::SceneObject> assetSystemTemp;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  std::string assetSystemTempLocation;
};

}  // namespace core
