/*
 * Keeps at most one live copy of a template, reached through a handle; Show replaces it and
 * Destroy removes it.
 */
#include "framework/ui/input/TutorialPointer.h"

namespace core {

void TutorialPointer::Show(const platform::SceneReference<platform::SceneObject>& pointerTemplate,
                           const platform::SceneReference<platform::SceneObject>& pointerRoot) {
  // The old copy goes before the template is checked, so an empty reference leaves no pointer
  // showing.
  Destroy();
  const auto prototype = pointerTemplate.Get();
  if (!prototype) return;
  const auto copy = platform::SceneObject::Instantiate(*prototype, pointerRoot.Get());
  copy->SetActive(true);
  pointer = copy;
}

void TutorialPointer::Destroy() {
  if (const auto live = pointer.Get()) live->Destroy();
  pointer = {};
}

}  // namespace core
