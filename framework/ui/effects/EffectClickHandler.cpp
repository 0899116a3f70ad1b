/*
 * Turns clicks on a widget into plays of an effect. OnStarted subscribes to the widget, OnClicked
 * limits the rate and plays, and OnDestroyed ends the subscription.
 */
#include "framework/ui/effects/EffectClickHandler.h"

#include <utility>

#include "framework/services/assets/AssetSystem.h"
#include "framework/ui/effects/VisualEffect.h"
#include "framework/ui/input/IClickable.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/SceneObject.h"

namespace core {

void EffectClickHandler::OnStarted() {
  const auto source = clickableSource.Get();
  // Without a source object or a clickable on it, the handler stays unsubscribed and raises
  // nothing.
  if (!source) return;
  const auto clickable = source->GetComponent<IClickable>();
  if (!clickable) return;
  // A handle keeps the subscription from owning this component.
  const platform::ObjectHandle<EffectClickHandler> self(std::static_pointer_cast<EffectClickHandler>(shared_from_this()));
  subscription = clickable->OnClick().Subscribe([self](const platform::Unit&) {
    if (const auto live = self.Get()) live->OnClicked();
  });
}

void EffectClickHandler::OnClicked() {
  const double now = platform::Engine::Current().Time().RealtimeSinceStartup();
  // At 0.4, clicks at 10.0, 10.3 and 10.5 play the first and third: an ignored click does not move
  // the mark.
  if (now - lastClick <= minRepeatInterval) return;
  if (const auto played = AssetSystem::GetAsset<VisualEffect>(effect, root.Get())) played->Play({});
  // The mark moves even when no effect was obtained.
  lastClick = now;
}

void EffectClickHandler::OnDestroyed() {
  // The field is emptied before disposal, so a repeated call finds nothing to dispose.
  if (const auto ending = std::exchange(subscription, nullptr)) ending->Dispose();
}

void EffectClickHandler::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Required("clickableSource", clickableSource);
  visitor.Required("root", root);
}

void EffectClickHandler::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("clickableSource", clickableSource);
  visitor.Field("root", root);
  visitor.Field("effect", effect);
  visitor.Field("minRepeatInterval", minRepeatInterval);
}

}  // namespace core
