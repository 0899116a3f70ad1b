/*
 * Plays the particle system once the element is showing and its object is active, whichever of the
 * two comes last.
 */
#include "framework/ui/widgets/ParticlesElement.h"

#include "platform/engine/objects/SceneObject.h"

namespace core {

void ParticlesElement::OnShow(const UiContext&, TransitionMode) {
  const auto object = GetSceneObject();
  // A show skipped here is made up for in OnEnabled.
  if (!object || !object->ActiveInHierarchy()) return;
  if (const auto system = particles.Get()) system->Play();
}

void ParticlesElement::OnHide(TransitionMode mode) {
  UIElement::OnHide(mode);
  if (const auto system = particles.Get()) system->Stop();
}

void ParticlesElement::OnEnabled() {
  UIElement::OnEnabled();
  if (!IsShowing()) return;
  if (const auto system = particles.Get()) system->Play();
}

}  // namespace core
