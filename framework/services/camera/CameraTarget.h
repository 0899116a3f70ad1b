#pragma once

#include <memory>
#include <string>

#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"

namespace core {

// A place tutorials focus the world camera on, found by its tag. It registers with the application's
// camera controller when it starts and leaves when destroyed. Designer field "cameraTargetTag".
class CameraTarget final : public platform::EngineComponent, public platform::JsonFields {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<CameraTarget>(*this); }

  std::string cameraTargetTag;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("cameraTargetTag", cameraTargetTag); }
  void OnStarted() override;
  void OnDestroyed() override;
};

}  // namespace core
