#pragma once

#include <memory>

#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"

namespace platform {

class SceneObject;

// Alpha, interaction and ray blocking for a whole subtree: alphas multiply down the tree, and a group
// that is not interactable or does not block rays switches that off for everything below it. A group
// with ignoreParentGroups starts afresh. Disabled groups count for nothing.
class CanvasGroup final : public EngineComponent, public JsonFields {
 public:
  std::shared_ptr<EngineComponent> Clone() const override { return std::make_shared<CanvasGroup>(*this); }

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // What the groups on the object and above it together say.
  struct Effect {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static Effect EffectOn(const SceneObject& object);
  // Effect after this object's own groups, given the effect above it.
  static Effect Apply(const SceneObject& object, Effect above);

 protected:
  void VisitJsonFields(JsonFieldVisitor& visitor) override;
};

}  // namespace platform
