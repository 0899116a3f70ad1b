#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/services/input/RestrictedInputModule.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/ObjectHandle.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/events/PointerInputModule.h"
#include "platform/ui/gestures/TouchGestures.h"

namespace core {

class IBackButtonHandler;
class InputObject;

// The application's one input hub, placed once in the first scene: regular or restricted input (the
// latter also stops the touch gestures, so the world camera neither pans nor zooms), the back key's
// stack of handlers, and the register of tutorial input objects.
// Designer fields: "assetSystemTemp", the asset system's template file in the data folder (read with
// the controller; a missing or unreadable file raises); "regularModule", "restrictedModule" and
// "touchGestures", paths to the components' objects from the controller's root (by default the
// controller's own object, then the event system's module and the first gesture component).
class InputController final : public platform::EngineComponent, public platform::JsonFields, public platform::ITemplateReferences {
 public:
  InputController();
  InputController(const InputController& other);
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<InputController>(*this); }

  // The first running one of the loaded scenes, or nothing.
  static std::shared_ptr<InputController> Current();

  std::shared_ptr<platform::SceneObject> assetSystemTemp;

  // One event per back-key press while input is regular; the controller's own handler hears it first.
  platform::Observable<platform::Unit> OnBackButton();
  // Appends the handler unless it is on the stack already (then it keeps its place).
  void AddBackButtonHandler(const std::shared_ptr<IBackButtonHandler>& handler);
  void RemoveBackButtonHandler(const IBackButtonHandler& handler);
  std::size_t BackButtonHandlerCount() const { return backButtonHandlers.size(); }

  void SwitchToRestricted();
  void SwitchToRegular();
  bool IsRestricted() const { return restrictedMode; }
  void AddAllowed(const std::shared_ptr<platform::SceneObject>& object);
  void RemoveAllowed(const std::shared_ptr<platform::SceneObject>& object);

  void AddInputObject(const std::shared_ptr<InputObject>& inputObject);
  void RemoveInputObject(const InputObject& inputObject);
  // The first registered one bearing the tag, or nothing.
  std::shared_ptr<InputObject> GetInputObject(std::string_view tag) const;

  std::shared_ptr<platform::PointerInputModule> RegularModule() const;
  std::shared_ptr<RestrictedInputModule> RestrictedModule() const;
  std::shared_ptr<platform::TouchGestures> TouchGestures() const;

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;
  void OnFrameUpdate() override;

 private:
  void ServeBackButton();

  platform::SceneReference<platform::PointerInputModule> regularModule;
  platform::SceneReference<RestrictedInputModule> restrictedModule;
  platform::SceneReference<platform::TouchGestures> touchGestures;
  std::string assetSystemTempLocation;
  std::vector<platform::ObjectHandle<InputObject>> inputObjects;
  std::unique_ptr<platform::Subject<platform::Unit>> onBackButton;
  bool restrictedMode = false;
  // Weak: a handler belongs to its screen; one gone before it is served is passed over.
  std::vector<std::weak_ptr<IBackButtonHandler>> backButtonHandlers;
};

}  // namespace core
