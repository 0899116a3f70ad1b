/*
 * Finds the text label beside a component and remembers it in a handle that the caller owns.
 */
#include "framework/services/localization/LabelLookup.h"

#include "platform/engine/objects/SceneObject.h"

namespace core {

std::shared_ptr<platform::Text> LabelLookup::Find(const platform::EngineComponent& component,
                                                  platform::ObjectHandle<platform::Text>& cached) {
  if (auto label = cached.Get()) return label;
  const auto sceneObject = component.GetSceneObject();
  auto label = sceneObject ? sceneObject->GetComponent<platform::Text>() : nullptr;
  // A failed search stores null, so the next call searches again and finds a label added
  // meanwhile.
  cached = label;
  return label;
}

}  // namespace core
