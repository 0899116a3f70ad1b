/*
 * Switches between regular and restricted input, routes the back key through a stack of handlers
 * and keeps a register of input objects. A back press travels from OnFrameUpdate through the
 * onBackButton subject to ServeBackButton, and from there to the newest handler still alive.
 * Modules and gestures are looked up at each call rather than cached, and one that is not found is
 * skipped.
 */
#include "framework/services/input/InputController.h"

#include <algorithm>

#include "framework/services/input/IBackButtonHandler.h"
#include "framework/services/input/InputObject.h"
#include "framework/services/input/RestrictedInputModule.h"
#include "platform/core/TypeName.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/DataFolder.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/events/EventSystem.h"

namespace core {

namespace {

template <class T>
std::shared_ptr<T> ReferencedOrOwn(const platform::SceneReference<T>& reference, const platform::EngineComponent& owner) {
  // A reference that resolves wins over a component on the owner's own object; an owner without an
  // object gives null.
  if (auto referenced = reference.Get()) return referenced;
  const auto object = owner.GetSceneObject();
  return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

InputController::InputController() {
  // The subject exists from creation on, and the stack's own handler is always its first observer.
  OnBackButton().Subscribe([this](const platform::Unit&) { ServeBackButton(); });
}

// Only the designer's fields are copied: handlers, registered input objects and restricted mode
// start afresh. The subscription captures this, so the copy needs a subject and subscription of
// its own.
InputController::InputController(const InputController& other)
    : platform::EngineComponent(other),
      platform::JsonFields(other),
      platform::ITemplateReferences(other),
      assetSystemTemp(other.assetSystemTemp),
      regularModule(other.regularModule),
      restrictedModule(other.restrictedModule),
      touchGestures(other.touchGestures),
      assetSystemTempLocation(other.assetSystemTempLocation) {
  OnBackButton().Subscribe([this](const platform::Unit&) { ServeBackButton(); });
}

std::shared_ptr<InputController> InputController::Current() {
  return platform::Engine::Exists() ? platform::Engine::Current().Scenes().FindFirstObjectOfType<InputController>() : nullptr;
}

platform::Observable<platform::Unit> InputController::OnBackButton() {
  // Created on the first call, which the constructors make, so later callers share one subject.
  if (!onBackButton) onBackButton = std::make_unique<platform::Subject<platform::Unit>>();
  return onBackButton->AsObservable();
}

void InputController::AddBackButtonHandler(const std::shared_ptr<IBackButtonHandler>& handler) {
  if (!handler) return;
  // Expired entries lock to null and the handler is not null here, so a dead entry cannot count as
  // present.
  const bool present = std::any_of(backButtonHandlers.begin(), backButtonHandlers.end(),
                                   [&](const auto& held) { return held.lock() == handler; });
  if (!present) backButtonHandlers.push_back(handler);
}

void InputController::RemoveBackButtonHandler(const IBackButtonHandler& handler) {
  // Called from the handler's own destructor this finds nothing, because its weak pointer has
  // already expired; the dead entry then waits for ServeBackButton to drop it.
  const auto found = std::find_if(backButtonHandlers.begin(), backButtonHandlers.end(),
                                  [&](const auto& held) { return held.lock().get() == &handler; });
  if (found != backButtonHandlers.end()) backButtonHandlers.erase(found);
}

void InputController::ServeBackButton() {
  // Repeats only to get past expired entries. With the stack A, B, expired, one press drops the
  // expired entry, serves B and leaves A for the next press.
  while (!backButtonHandlers.empty()) {
    // The locked pointer keeps the handler alive while it runs, even if it releases its own
    // screen.
    const auto handler = backButtonHandlers.back().lock();
    // Off the stack before it runs: a handler that wants the next press pushes itself again.
    backButtonHandlers.pop_back();
    if (handler) {
      handler->OnBackButton();
      return;
    }
  }
}

void InputController::OnFrameUpdate() {
  // A press made in restricted mode is dropped, not kept for later.
  if (!restrictedMode && platform::BackKey::WentDownThisFrame() && onBackButton) onBackButton->OnNext(platform::Unit{});
}

void InputController::SwitchToRestricted() {
  // The regular module is turned off before the restricted one is turned on, and SwitchToRegular
  // mirrors this order.
  if (const auto regular = RegularModule()) regular->SetEnabled(false);
  if (const auto gestures = TouchGestures()) gestures->SetEnabled(false);
  if (const auto restricted = RestrictedModule()) restricted->SetEnabled(true);
  // Set even when no module was found, so the back key goes quiet in any case.
  restrictedMode = true;
}

void InputController::SwitchToRegular() {
  if (const auto restricted = RestrictedModule()) restricted->SetEnabled(false);
  if (const auto regular = RegularModule()) regular->SetEnabled(true);
  if (const auto gestures = TouchGestures()) gestures->SetEnabled(true);
  restrictedMode = false;
}

void InputController::AddAllowed(const std::shared_ptr<platform::SceneObject>& object) {
  // No list is kept here: without a restricted module the call has no effect and is not replayed
  // later.
  if (const auto restricted = RestrictedModule()) restricted->AddAllowed(object);
}

void InputController::RemoveAllowed(const std::shared_ptr<platform::SceneObject>& object) {
  if (const auto restricted = RestrictedModule()) restricted->RemoveAllowed(object);
}

void InputController::AddInputObject(const std::shared_ptr<InputObject>& inputObject) {
  // Duplicates are not filtered, so an object added twice is still registered after one
  // RemoveInputObject.
  if (inputObject) inputObjects.emplace_back(inputObject);
}

void InputController::RemoveInputObject(const InputObject& inputObject) {
  const auto found = std::find_if(inputObjects.begin(), inputObjects.end(), [&](const auto& handle) {
    const auto held = handle.Get();
    return held.get() == &inputObject;
  });
  if (found != inputObjects.end()) inputObjects.erase(found);
  // Handles of objects destroyed without unregistering answer nothing; drop them too.
  std::erase_if(inputObjects, [](const auto& handle) { return handle.IsDestroyed(); });
}

std::shared_ptr<InputObject> InputController::GetInputObject(std::string_view tag) const {
  for (const auto& handle : inputObjects)
    if (const auto inputObject = handle.Get(); inputObject && inputObject->inputObjectTag == tag) return inputObject;
  return nullptr;
}

std::shared_ptr<platform::PointerInputModule> InputController::RegularModule() const {
  if (auto module = ReferencedOrOwn(regularModule, *this)) return module;
  const auto system = platform::EventSystem::Current();
  return system ? system->InputModule() : nullptr;
}

// Has no scene-wide fallback, unlike the regular module and the gestures, so it can be null while
// those two are found.
std::shared_ptr<RestrictedInputModule> InputController::RestrictedModule() const { return ReferencedOrOwn(restrictedModule, *this); }

std::shared_ptr<platform::TouchGestures> InputController::TouchGestures() const {
  if (auto gestures = ReferencedOrOwn(touchGestures, *this)) return gestures;
  return platform::TouchGestures::Current();
}

void InputController::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Optional("regularModule", regularModule);
  visitor.Optional("restrictedModule", restrictedModule);
  visitor.Optional("touchGestures", touchGestures);
}

void InputController::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("regularModule", regularModule);
  visitor.Field("restrictedModule", restrictedModule);
  visitor.Field("touchGestures", touchGestures);
  // Read into a copy so that the old location is still there to compare with.
  std::string location = assetSystemTempLocation;
  visitor.Field("assetSystemTemp", location);
  // Writing, or reading the location already held, stops here, so the template file is read again
  // only when its path changes.
  if (!visitor.IsReading() || location == assetSystemTempLocation) return;
  assetSystemTempLocation = location;
  // The cast gives null when the asset read is not a SceneObject.
  assetSystemTemp = std::dynamic_pointer_cast<platform::SceneObject>(
      platform::DataFolder::ReadAsset(location, platform::TypeNameOf<platform::SceneObject>()));
}

}  // namespace core
