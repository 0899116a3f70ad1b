#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/foundation/registry/ITypeAlias.h"
#include "framework/ui/effects/WorldSpaceEffect.h"
#include "framework/ui/elements/IElementHideHandler.h"
#include "framework/ui/elements/IElementShowHandler.h"
#include "framework/ui/elements/UIElement.h"
#include "framework/ui/elements/UIElementOf.h"
#include "framework/ui/elements/UiElementsRoot.h"
#include "framework/ui/transitions/TransitionHandler.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/SceneObject.h"

namespace core::testing {

// What the test elements and handlers did, in order: "show A", "hide A", "handler-show A", ...
using Journal = std::vector<std::string>;

inline Journal& SharedJournal() {
  static Journal journal;
  return journal;
}

inline std::string NameOf(const platform::EngineComponent& component) {
  const auto object = component.GetSceneObject();
  return object ? object->Name() : "?";
}

// A screen with a designer type that writes its calls to the shared journal; an action may run in OnShow.
class JournalElement final : public UIElement {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<JournalElement>(*this); }

  UiElementType type = UiElementType::Unknown;
  UiElementType GetUiElementType() const override { return type; }
  std::function<void(const UiContext&)> onShow;
  std::vector<UiContext> contexts;

 protected:
  void OnShow(const UiContext& context, TransitionMode) override {
    SharedJournal().push_back("show " + NameOf(*this));
    contexts.push_back(context);
    if (onShow) onShow(context);
  }
  void OnHide(TransitionMode) override { SharedJournal().push_back("hide " + NameOf(*this)); }
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    UIElement::VisitJsonFields(visitor);
    visitor.Field("type", type);
  }
};

// A handler for the modes of its mask; with fail set, its show raises.
class JournalHandler final : public platform::EngineComponent,
                             public platform::JsonFields,
                             public IElementShowHandler,
                             public IElementHideHandler {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<JournalHandler>(*this); }

  TransitionMode mode = TransitionMode::Any;
  bool fail = false;

  bool CanHandleShow(TransitionMode m) override { return SharesBit(m, mode); }
  void OnShow(UIElement& element, TransitionMode) override {
    if (fail) throw std::runtime_error("handler failed");
    SharedJournal().push_back("handler-show " + NameOf(element));
  }
  bool CanHandleHide(TransitionMode m) override { return SharesBit(m, mode); }
  void OnHide(UIElement& element, TransitionMode) override { SharedJournal().push_back("handler-hide " + NameOf(element)); }

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("mode", mode); }
};

// A record to show typed elements with.
class CardModel : public ITypeAlias {
 public:
  TypeAlias GetTypeAlias() const override { return TypeAlias::None; }
  std::string title;
};
class SpecialCardModel final : public CardModel {};

class CardElement final : public UIElementOf<CardModel> {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<CardElement>(*this); }
  std::vector<std::string> shown;

 protected:
  void OnShow(std::shared_ptr<CardModel> context) override { shown.push_back(context ? context->title : "(none)"); }
};

// A screen whose own part is journalled and whose children come from the designer list.
class JournalRoot final : public UiElementsRoot {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<JournalRoot>(*this); }

 protected:
  void ShowSelf(const UiContext&, TransitionMode) override { SharedJournal().push_back("show-self " + NameOf(*this)); }
  void HideSelf(TransitionMode) override { SharedJournal().push_back("hide-self " + NameOf(*this)); }
};

// A transition handler that journals its calls under its label: "normal A", "pressed A", "disabled A".
class JournalTransition final : public TransitionHandler {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<JournalTransition>(*this); }

  std::string label;

  void OnNormal() override { SharedJournal().push_back("normal " + label); }
  void OnPressed() override { SharedJournal().push_back("pressed " + label); }
  void OnDisabledState() override { SharedJournal().push_back("disabled " + label); }

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("label", label); }
};

// A world-space effect that journals its stop under its label: "stop A".
class JournalEffect final : public WorldSpaceEffect {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<JournalEffect>(*this); }

  std::string label;
  platform::Vector3 SnapPosition() const override { return {}; }

 protected:
  void OnPlay(const std::any&) override {}
  void OnStop() override { SharedJournal().push_back("stop " + label); }
};

}  // namespace core::testing
