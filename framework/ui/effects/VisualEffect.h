#pragma once

#include <any>
#include <memory>

#include "platform/core/JsonFields.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/ITemplateReferences.h"

namespace core {

// An effect at a point of the world, an instance of a template from the asset system: Play starts it
// with a context (anything, or nothing), Stop ends it and hands its object back to the pool.
class VisualEffect : public platform::EngineComponent, public platform::JsonFields, public platform::ITemplateReferences {
 public:
  virtual void Play(const std::any& context) = 0;
  virtual void Stop() = 0;
  // Moves its object to the world point.
  VisualEffect& SetPosition(platform::Vector3 point);

  void VisitReferences(platform::TemplateReferenceVisitor&) override {}

 protected:
  VisualEffect() = default;
  VisualEffect(const VisualEffect&) = default;

  void VisitJsonFields(platform::JsonFieldVisitor&) override {}
  // Back to the asset system's pool.
  void ReleaseObject();
};

}  // namespace core
