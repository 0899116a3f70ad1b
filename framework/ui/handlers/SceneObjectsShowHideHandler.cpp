/*
 * Switches a list of scene objects along with an element's shows and hides, each with its own
 * delay.
 */
#include "framework/ui/handlers/SceneObjectsShowHideHandler.h"

#include "framework/ui/handlers/HandlerDelay.h"
#include "platform/engine/objects/SceneObject.h"

namespace core {

// Runs when the show or hide arrives, so the delayed action works on the objects found then, even
// if the list changes meanwhile.
std::vector<platform::ObjectHandle<platform::SceneObject>> SceneObjectsShowHideHandler::Objects() const {
  std::vector<platform::ObjectHandle<platform::SceneObject>> objects;
  for (const auto& reference : sceneObjects) objects.emplace_back(reference.Get());
  return objects;
}

void SceneObjectsShowHideHandler::OnShow(UIElement&, TransitionMode) {
  HandlerDelay::After(showDelay, [objects = Objects()] {
    // Two passes: with objects A and B the order is A off, B off, A on, B on.
    for (const auto& object : objects)
      if (const auto live = object.Get()) live->SetActive(false);
    for (const auto& object : objects)
      if (const auto live = object.Get()) live->SetActive(true);
  });
}

void SceneObjectsShowHideHandler::OnHide(UIElement&, TransitionMode) {
  const auto own = GetSceneObject();
  if (!own || !own->ActiveSelf()) return;
  HandlerDelay::After(hideDelay, [objects = Objects()] {
    for (const auto& object : objects)
      if (const auto live = object.Get()) live->SetActive(false);
  });
}

}  // namespace core
