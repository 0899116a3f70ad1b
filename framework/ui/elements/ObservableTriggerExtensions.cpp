/*
 * Finds or attaches a pointer trigger on a component's scene object and hands out its event
 * stream. Callers that pass components of one object share one trigger.
 */
#include "framework/ui/elements/ObservableTriggerExtensions.h"

#include "framework/ui/triggers/ObservablePointerClickWithinThresholdTrigger.h"
#include "framework/ui/triggers/ObservableStickClickTrigger.h"

namespace core {

platform::Observable<platform::PointerEventData> ObservableTriggerExtensions::OnClickWithinThresholdAsObservable(
    platform::EngineComponent* component, float threshold) {
  const auto object = component ? component->GetSceneObject() : nullptr;
  if (!object) return platform::Observable<platform::PointerEventData>::Empty();
  const auto trigger = GetOrAddComponent<ObservablePointerClickWithinThresholdTrigger>(*object);
  // The threshold belongs to the shared trigger, so a later call with a positive value also
  // replaces the one an earlier caller set.
  if (threshold > 0) trigger->SetThreshold(threshold);
  return trigger->OnPointerClickWithinThresholdAsObservable();
}

platform::Observable<platform::Unit> ObservableTriggerExtensions::OnStickClickAsObservable(platform::EngineComponent* component) {
  const auto object = component ? component->GetSceneObject() : nullptr;
  if (!object) return platform::Observable<platform::Unit>::Empty();
  return GetOrAddComponent<ObservableStickClickTrigger>(*object)->OnStickClickAsObservable();
}

}  // namespace core
