/*
 * Checks on each engine update, between show and hide, whether two rectangles overlap, and sets
 * the particle objects to match. The subscription in sub marks that period; show, hide and
 * destruction all end it through EndSubscription.
 */
#include "framework/ui/handlers/OverlapShowHideHandler.h"

#include "platform/engine/Engine.h"
#include "platform/engine/objects/ObjectHandle.h"
#include "platform/engine/objects/SceneObject.h"

namespace core {

void OverlapShowHideHandler::OnShow(UIElement&, TransitionMode) {
  // A second show without a hide would otherwise leave two checks to run per update.
  EndSubscription();
  const platform::ObjectHandle<OverlapShowHideHandler> self(std::static_pointer_cast<OverlapShowHideHandler>(shared_from_this()));
  sub = platform::Engine::Current().EveryUpdate().Subscribe([self](const std::int64_t&) {
    if (const auto handler = self.Get()) handler->Check();
  });
}

void OverlapShowHideHandler::OnHide(UIElement&, TransitionMode) {
  // Ends the checks before switching off, so that no later one turns the particles on again.
  EndSubscription();
  SetParticlesActive(false);
}

void OverlapShowHideHandler::Check() {
  const auto target = rectTransform.Get();
  const auto area = frame.Get();
  // A missing rectangle counts as no overlap, so the particles go off.
  SetParticlesActive(target && area && RendererExtensions::Overlaps(*target, *area, worldCorners));
}

void OverlapShowHideHandler::SetParticlesActive(bool active) {
  for (const auto& reference : particles)
    if (const auto object = reference.Get()) object->SetActive(active);
}

void OverlapShowHideHandler::EndSubscription() {
  if (sub) sub->Dispose();
  // The reset makes a repeated call harmless, as when destruction follows a hide.
  sub.reset();
}

void OverlapShowHideHandler::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  for (std::size_t i = 0; i < particles.size(); ++i) visitor.Required("particles[" + std::to_string(i) + "]", particles[i]);
  visitor.Required("rectTransform", rectTransform);
  visitor.Required("frame", frame);
}

void OverlapShowHideHandler::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("particles", particles);
  visitor.Field("rectTransform", rectTransform);
  visitor.Field("frame", frame);
}

}  // namespace core
