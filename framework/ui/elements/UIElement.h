#pragma once

#include <memory>
#include <vector>

#include "framework/ui/elements/IElementHideHandler.h"
#include "framework/ui/elements/IElementShowHandler.h"
#include "framework/ui/elements/TransitionMode.h"
#include "framework/ui/elements/UiContext.h"
#include "framework/ui/elements/UiElementType.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"

namespace core {

class ObservableUIElement;

// A screen, panel, card or list: shown with a context and hidden, each time with a transition mode.
// Its look while appearing and disappearing belongs to the show and hide handlers on its own object,
// which run only on the change between hidden and showing. A fresh element is neither showing nor
// hidden: its first Hide runs the hide handlers, which puts it into its hidden look.
// Designer field: "useElementHandlers" (true).
class UIElement : public platform::EngineComponent, public platform::JsonFields {
 public:
  bool useElementHandlers = true;

  // The flag the screen manager addresses it by; Unknown for panels and cards.
  virtual UiElementType GetUiElementType() const { return UiElementType::Unknown; }
  virtual bool CanShow(const UiContext& context);

  // OnShow on every call that CanShow accepts (a refresh while showing); the show handlers only on
  // the change from hidden to showing. Exceptions of OnShow or a handler reach the caller, and the
  // steps after it do not run.
  void Show(const UiContext& context, TransitionMode mode);
  // The hide handlers when it is showing or still fresh; OnHide always.
  void Hide(TransitionMode mode);

  bool IsShowing() const { return isShowing; }
  bool EverShowed() const { return everShowed; }
  // The signal component of its object, attached on the first read.
  ObservableUIElement& ObservableUiElement();
  // The handlers of its own object in component order, looked up once.
  const std::vector<std::shared_ptr<IElementShowHandler>>& ShowHandlers();
  const std::vector<std::shared_ptr<IElementHideHandler>>& HideHandlers();

 protected:
  UIElement() = default;
  // The designer settings only: a copy is fresh and looks its handlers up on its own object.
  UIElement(const UIElement& other);

  virtual void OnShow(const UiContext& context, TransitionMode mode) = 0;
  virtual void OnHide(TransitionMode mode);

  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  bool everShowed = false;
  bool isShowing = false;
  std::weak_ptr<ObservableUIElement> observableUiElement;
  bool handlersFetched = false;
  std::vector<std::shared_ptr<IElementShowHandler>> showHandlers;
  std::vector<std::shared_ptr<IElementHideHandler>> hideHandlers;
};

}  // namespace core
