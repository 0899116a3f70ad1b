#pragma once

#include <memory>

#include "framework/services/input/InputObject.h"
#include "framework/ui/input/TutorialPointer.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/reactive/IDisposable.h"

namespace core {

// Waits until the clickable component on its object has reported the number of clicks, showing a
// pointer meanwhile when usePointer is set. Designer fields: "inputObjectTag", "clickCount" (1),
// "usePointer", "pointerRoot", "pointerTemplate" (paths).
class ClickInputObject final : public InputObject, public platform::ITemplateReferences {
 public:
  ClickInputObject() = default;
  // Settings only: the copy waits for nothing yet.
  ClickInputObject(const ClickInputObject& other)
      : InputObject(other), platform::ITemplateReferences(other), clickCount(other.clickCount), usePointer(other.usePointer),
        pointerRoot(other.pointerRoot), pointerTemplate(other.pointerTemplate) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<ClickInputObject>(*this); }

  int clickCount = 1;
  bool usePointer = false;
  platform::SceneReference<platform::SceneObject> pointerRoot;
  platform::SceneReference<platform::SceneObject> pointerTemplate;

  std::shared_ptr<platform::SceneObject> Pointer() const { return pointer.Get(); }
  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void OnEnter() override;
  void Purge() override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  TutorialPointer pointer;
  int clicks = 0;
  platform::Disposable sub;
};

}  // namespace core
