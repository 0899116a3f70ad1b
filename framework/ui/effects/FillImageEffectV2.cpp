/*
 * Times a progress image inside the play, update and stop steps of WorldSpaceEffect, which does
 * the placing. The point stored in OnPlay is what SnapPosition later returns.
 */
#include "framework/ui/effects/FillImageEffectV2.h"

#include "framework/ui/effects/ProgressContext.h"
#include "platform/core/Exceptions.h"
#include "platform/engine/Engine.h"

namespace core {

void FillImageEffectV2::OnPlay(const std::any& context) {
  // The pointer form of any_cast gives null for an empty or differently typed context, so the
  // throw comes before any field has changed.
  const auto* progress = std::any_cast<ProgressContext>(&context);
  if (!progress) throw platform::InvalidCastException("A progress effect is played with a point and a duration");
  snapPosition = progress->point;
  duration = progress->duration;
  elapsedTime = 0;
  if (const auto image = fillImage.Get()) image->SetFillAmount(0);
}

void FillImageEffectV2::OnUpdate() {
  elapsedTime += platform::Engine::Current().Time().DeltaTime();
  // A duration of 8 reads 0.25 after two seconds; zero or less reads full at the first update.
  if (const auto image = fillImage.Get()) image->SetFillAmount(duration > 0 ? elapsedTime / duration : 1);
}

void FillImageEffectV2::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  WorldSpaceEffect::VisitJsonFields(visitor);
  visitor.Field("fillImage", fillImage);
}

}  // namespace core
