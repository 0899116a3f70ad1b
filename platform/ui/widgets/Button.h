#pragma once

#include <memory>

#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/math/Color.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/events/IDeselectHandler.h"
#include "platform/ui/events/IPointerClickHandler.h"
#include "platform/ui/events/IPointerDownHandler.h"
#include "platform/ui/events/IPointerEnterHandler.h"
#include "platform/ui/events/IPointerExitHandler.h"
#include "platform/ui/events/IPointerUpHandler.h"
#include "platform/ui/events/ISelectHandler.h"
#include "platform/ui/widgets/ButtonClickedEvent.h"
#include "platform/ui/widgets/ButtonTransition.h"
#include "platform/ui/widgets/SelectionState.h"

namespace platform {

// A clickable object: a left click while it is interactable (its own flag and every canvas group
// above) calls its click listeners. Its state follows the pointer; each change of state calls
// DoStateTransition, which tints the target graphic (its own graphic when none is named) and which
// subclasses extend to drive their own reactions.
class Button : public EngineComponent,
               public JsonFields,
               public ITemplateReferences,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler,
               public IPointerClickHandler,
               public ISelectHandler,
               public IDeselectHandler {
 public:
  std::shared_ptr<EngineComponent> Clone() const override { return std::make_shared<Button>(*this); }

  ButtonTransition transition = ButtonTransition::ColorTint;
  SceneReference<Graphic> targetGraphic;
  Color normalColor = Color::White();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  ButtonClickedEvent& OnClick() { return onClick_; }

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Its own flag and the canvas groups above it.
  bool IsInteractable() const;
  SelectionState CurrentState() const { return state_; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnPointerClick(PointerEventData& eventData) override;
  void OnSelect() override;
  void OnDeselect() override;
  void VisitReferences(TemplateReferenceVisitor& visitor) override;

 public:
  Button() = default;
  // The settings, not the listeners added by code nor the pointer's state.
  Button(const Button& other);

 protected:
  // The hook of every state change; instant for the first look and a forced refresh.
  virtual void DoStateTransition(SelectionState state, bool instant);

  void OnEnabled() override;
  void OnDisabled() override;
  // Canvas groups may switch interaction on or off at any time.
  void OnFrameUpdate() override { Evaluate(false); }
  void VisitJsonFields(JsonFieldVisitor& visitor) override;

 private:
  void Evaluate(bool instant);
  std::shared_ptr<Graphic> TargetGraphic() const;

  bool interactable_ = true;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool selected_ = false;
  SelectionState state_ = SelectionState::Normal;
  bool stateShown_ = false;
  ButtonClickedEvent onClick_;
};

}  // namespace platform
