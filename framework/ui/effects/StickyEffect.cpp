/*
 * Keeps an object beside a character until it is stopped or the character's entity is about to go.
 * Play subscribes to that destruction and the frame update copies the position; the character is
 * held weakly, so the effect does not keep it alive.
 */
#include "framework/ui/effects/StickyEffect.h"

#include <utility>

#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "platform/engine/math/VectorJson.h"
#include "platform/engine/objects/SceneObject.h"

namespace core {

void StickyEffect::Play(const std::shared_ptr<MainController>& target) {
  // Playing again on another character must first drop the old subscription, or the first one's
  // end would stop the effect.
  EndSubscription();
  controller = target;
  isActive = true;
  if (const auto object = GetSceneObject()) object->SetActive(true);
  if (!target) return;
  const platform::ObjectHandle<StickyEffect> self(std::static_pointer_cast<StickyEffect>(shared_from_this()));
  subscription = EcsReactiveExtensions::OnPreDestroy(*target).Subscribe([self](const MainControllerPtr&) {
    if (const auto live = self.Get()) live->Stop();
  });
}

void StickyEffect::Stop() {
  // Makes a repeated Stop harmless: the object is released once for each Play.
  if (!isActive) return;
  isActive = false;
  EndSubscription();
  controller.reset();
  ReleaseObject();
}

void StickyEffect::OnFrameUpdate() {
  const auto followed = controller.lock();
  const auto object = GetSceneObject();
  if (!isActive || !followed || !object || !followed->SceneObject()) return;
  object->GetTransform().SetPosition(followed->Position() + offset);
}

void StickyEffect::EndSubscription() {
  // The member is emptied before Dispose runs, so a nested call finds nothing left to end.
  if (const auto ending = std::exchange(subscription, nullptr)) ending->Dispose();
}

void StickyEffect::VisitJsonFields(platform::JsonFieldVisitor& visitor) { visitor.Field("offset", offset); }

}  // namespace core
