#pragma once

#include <vector>

#include "framework/ui/elements/IElementHideHandler.h"
#include "framework/ui/elements/IElementShowHandler.h"
#include "framework/ui/handlers/ITransition.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"

namespace core {

// A handler with lists of transitions: a show interrupts every hide transition and every show
// transition that does not take the mode, then plays the last one that does (a hide the other way
// round). It handles a mode when any of its transitions does.
class TransitionsShowHideHandler : public platform::EngineComponent,
                                   public platform::JsonFields,
                                   public IElementShowHandler,
                                   public IElementHideHandler {
 public:
  bool CanHandleShow(TransitionMode mode) override;
  void OnShow(UIElement& element, TransitionMode mode) override;
  bool CanHandleHide(TransitionMode mode) override;
  void OnHide(UIElement& element, TransitionMode mode) override;

 protected:
  virtual std::vector<ITransition*> ShowHandlers() = 0;
  virtual std::vector<ITransition*> HideHandlers() = 0;

 private:
  static void Run(const std::vector<ITransition*>& toPlay, const std::vector<ITransition*>& toStop, TransitionMode mode);
};

}  // namespace core
