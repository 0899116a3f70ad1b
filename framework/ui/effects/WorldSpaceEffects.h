#pragma once

#include <any>
#include <memory>

#include "framework/ui/effects/WorldSpaceEffect.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/ui/RectTransform.h"

namespace core {

// The canvas rectangle that holds the world-space effects. Designer field: "root" (a path).
class WorldSpaceEffects final : public platform::EngineComponent, public platform::JsonFields, public platform::ITemplateReferences {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<WorldSpaceEffects>(*this); }

  platform::SceneReference<platform::RectTransform> root;

  // Puts the effect on the root with the world camera, at no offset and unscaled, and plays it.
  void Play(WorldSpaceEffect& effect, const std::any& context);
  // Stops every running effect below the root, the last found first; inactive ones stay as they are.
  void ReleaseEffects();

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override { visitor.Required("root", root); }

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("root", root); }
};

}  // namespace core
