/*
 * Narrows pointer input to chosen scene subtrees by placing a gate on the toolkit's pointer
 * module. OnEnabled() installs the gate, the gate asks IsAllowed() for each target, and
 * AddAllowed() and RemoveAllowed() change the list it reads. OnDisabled() empties the list and
 * takes the gate off the same module.
 */
#include "framework/services/input/RestrictedInputModule.h"

#include <algorithm>

#include "framework/services/input/IRestricted.h"
#include "platform/ui/events/EventSystem.h"

namespace core {

namespace {

// The caller passes OnAllowed or OnRestricted as a member pointer; object must not be null.
void TellSubtree(const std::shared_ptr<platform::SceneObject>& object, void (IRestricted::*notice)()) {
  for (const auto& restricted : object->GetComponentsInChildren<IRestricted>()) ((*restricted).*notice)();
}

}  // namespace

std::shared_ptr<platform::EngineComponent> RestrictedInputModule::Clone() const {
  auto copy = std::make_shared<RestrictedInputModule>();
  // The constructor switches the copy off, so the flag is carried over by hand; the allow-list and
  // the gated module are not.
  copy->SetEnabled(Enabled());
  return copy;
}

void RestrictedInputModule::AddAllowed(const std::shared_ptr<platform::SceneObject>& object) {
  if (!object) return;
  // A handle whose object is gone cannot match, since object is not null here; such entries stay
  // until OnDisabled() clears the list.
  const bool present = std::any_of(allowedSceneObjects.begin(), allowedSceneObjects.end(),
                                   [&](const auto& handle) { return handle.Get() == object; });
  if (present) return;
  allowedSceneObjects.emplace_back(object);
  TellSubtree(object, &IRestricted::OnAllowed);
}

void RestrictedInputModule::RemoveAllowed(const std::shared_ptr<platform::SceneObject>& object) {
  if (!object) return;
  const auto found = std::find_if(allowedSceneObjects.begin(), allowedSceneObjects.end(),
                                  [&](const auto& handle) { return handle.Get() == object; });
  if (found == allowedSceneObjects.end()) return;
  // The entry goes before the notice, so a component that calls IsAllowed() from OnRestricted()
  // sees the updated list.
  allowedSceneObjects.erase(found);
  TellSubtree(object, &IRestricted::OnRestricted);
}

bool RestrictedInputModule::IsAllowed(const std::shared_ptr<platform::SceneObject>& object) const {
  // Walks from the object up to the root: with only a panel allowed, a button inside it fails on
  // itself and passes on its parent.
  for (auto candidate = object; candidate; candidate = candidate->Parent())
    for (const auto& handle : allowedSceneObjects)
      if (handle.Get() == candidate) return true;
  return false;
}

std::shared_ptr<platform::SceneObject> RestrictedInputModule::GetCurrentFocusedSceneObject() const {
  const auto module = Module();
  const platform::PointerEventData* mouse = module ? module->PointerData(platform::PointerInputModule::MousePointerId) : nullptr;
  return mouse ? mouse->pointerCurrentRaycast.object.Get() : nullptr;
}

std::shared_ptr<platform::PointerInputModule> RestrictedInputModule::Module() const {
  if (const auto object = GetSceneObject())
    if (auto own = object->GetComponent<platform::PointerInputModule>()) return own;
  const auto system = platform::EventSystem::Current();
  return system ? system->InputModule() : nullptr;
}

bool RestrictedInputModule::Gate(platform::PointerDelivery, const std::shared_ptr<platform::SceneObject>& target) const {
  // The kind of delivery plays no part; one rule serves them all.
  return IsAllowed(target);
}

void RestrictedInputModule::OnEnabled() {
  const auto module = Module();
  if (!module) return;
  // The gate holds only a weak handle: the module may outlive this component.
  platform::ObjectHandle<RestrictedInputModule> self(std::static_pointer_cast<RestrictedInputModule>(shared_from_this()));
  module->SetDeliveryGate([self](platform::PointerDelivery delivery, const std::shared_ptr<platform::SceneObject>& target) {
    const auto restricted = self.Get();
    // Once this component is gone the gate lets everything through, so a leftover gate cannot
    // block input.
    return !restricted || restricted->Gate(delivery, target);
  });
  module->SetEnabled(true);
  // Remembered because Module() may answer another module by the time OnDisabled() runs.
  gated = module;
}

void RestrictedInputModule::OnDisabled() {
  allowedSceneObjects.clear();
  const auto module = gated.Get();
  gated.Reset();
  if (!module) return;
  // Presses made under the gate end here, as the regular module's do when it is switched off.
  const bool wasEnabled = module->Enabled();
  module->SetEnabled(false);
  module->ClearDeliveryGate();
  // Puts back the state found above, so a module that was already off stays off.
  module->SetEnabled(wasEnabled);
}

}  // namespace core
