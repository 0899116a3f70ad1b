#pragma once

#include <memory>
#include <vector>

#include "framework/foundation/utilities/SingletonBehaviour.h"
#include "framework/ui/elements/IChildElementStatusChangedHandler.h"
#include "framework/ui/elements/TransitionMode.h"
#include "framework/ui/elements/UIElement.h"
#include "framework/ui/elements/UiContext.h"
#include "framework/ui/elements/UiElementType.h"
#include "framework/ui/screens/ElementInfo.h"
#include "platform/core/Exceptions.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/ObjectHandle.h"
#include "platform/engine/objects/SceneReference.h"

namespace core {

// The one place the game opens and closes its screens, by masks of screen flags. It holds the
// registry of screen templates, makes each screen on first use under one of its three canvas roots
// and keeps it for the run, and keeps the list of showing screens as the screens report themselves
// (NotifyParentsOnShowOnHide below the roots). Of the tab screens (SoloOpenScreens) at most one is
// opened with the plain mode. Initialize runs once, before anything else.
// Designer fields: "elementInfos" (the registry rows), "expandedSafe", "expandedRaw", "scaledRaw"
// (paths to the roots below the manager's object).
class UiManager final : public SingletonBehaviour<UiManager>,
                        public platform::JsonFields,
                        public platform::ITemplateReferences,
                        public IChildElementStatusChangedHandler {
 public:
  UiManager() = default;
  // The registry and roots; no instances.
  UiManager(const UiManager& other);
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<UiManager>(*this); }

  std::vector<ElementInfo> elementInfos;
  platform::SceneReference<platform::SceneObject> expandedSafe;
  platform::SceneReference<platform::SceneObject> expandedRaw;
  platform::SceneReference<platform::SceneObject> scaledRaw;

  void Initialize();
  // The instance; raises InvalidOperationException when the loaded scenes hold none.
  static UiManager& Current();

  // The screen of the row, made on first use (again when its object was destroyed).
  std::shared_ptr<UIElement> GetInstance(std::size_t index);
  // The screen of the first row whose template shares a bit with the mask, made if needed; nothing
  // when no row matches. Raises InvalidCastException when that screen is not a T.
  template <class T>
  std::shared_ptr<T> GetInstance(UiElementType mask) {
    for (std::size_t i = 0; i < elementInfos.size(); ++i) {
      if (!SharesBit(elementInfos[i].GetUiElementType(), mask)) continue;
      const auto instance = GetInstance(i);
      auto typed = std::dynamic_pointer_cast<T>(instance);
      if (instance && !typed) throw platform::InvalidCastException("The screen of registry row " + std::to_string(i) + " is of another class");
      return typed;
    }
    return nullptr;
  }

  // Shows every row of the mask, in registry order, with the same context; Unknown alone does
  // nothing, and a plain open of a tab screen while one is showing drops the whole call.
  void ShowUiElements(UiElementType type, const UiContext& context, TransitionMode mode);
  // Hides the showing screens of the mask, newest first.
  void HideUiElements(UiElementType types, TransitionMode mode);
  std::shared_ptr<UIElement> GetActiveUiElement(UiElementType mask) const;
  bool IsShowing(UiElementType mask) const;
  UiElementType WhatIsShowingFrom(UiElementType mask) const;
  // Developer aid: logs the screen types no registry row answers.
  void WhatIsNotHere() const;
  // The showing screens in the order they reported.
  std::vector<std::shared_ptr<UIElement>> ActiveElements() const;

  void OnChildShow(UIElement& element) override;
  void OnChildHide(UIElement& element) override;

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  std::shared_ptr<platform::SceneObject> RootFor(ScalerType scalerType) const;

  bool initialized = false;
  std::vector<platform::ObjectHandle<UIElement>> elements;
  std::vector<platform::ObjectHandle<UIElement>> activeElements;
};

}  // namespace core
