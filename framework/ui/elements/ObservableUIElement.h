#pragma once

#include <memory>

#include "platform/engine/objects/EngineComponent.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace core {

class UIElement;

// The signals of the element on its object: purge at every show and hide, hide at every hide. The
// subjects are made only when someone listens; both end when the component is destroyed, which frees
// every subscription still bound to them. Added on demand, at most one per object.
class ObservableUIElement final : public platform::EngineComponent {
 public:
  ObservableUIElement() = default;
  // A copy starts without listeners.
  ObservableUIElement(const ObservableUIElement& other) : platform::EngineComponent(other) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<ObservableUIElement>(*this); }

  platform::Observable<platform::Unit> OnPurgeAsObservable();
  platform::Observable<platform::Unit> OnHideAsObservable();

  void OnShow(UIElement& element);
  void OnHide(UIElement& element);

 protected:
  void OnDestroyed() override;

 private:
  std::shared_ptr<platform::Subject<platform::Unit>> onPurge;
  std::shared_ptr<platform::Subject<platform::Unit>> onHide;
};

}  // namespace core
