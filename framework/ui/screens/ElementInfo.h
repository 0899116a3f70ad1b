#pragma once

#include <memory>
#include <string>

#include "framework/ui/elements/UIElement.h"
#include "framework/ui/screens/ScalerType.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/SceneObject.h"

namespace core {

// One row of the screen manager's registry: a screen's template and the root it is made under.
// Designer fields: "element" (the template file's location in the data folder, read with the row: a
// missing file, or a template whose root carries no element, raises) and "scalerType".
class ElementInfo final : public platform::JsonFields {
 public:
  std::shared_ptr<platform::SceneObject> element;
  ScalerType scalerType = ScalerType::ExpandedSafe;

  // The element on the template's root, which answers the row's screen type before any instance exists.
  std::shared_ptr<UIElement> Element() const { return element ? element->GetComponent<UIElement>() : nullptr; }
  UiElementType GetUiElementType() const;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  std::string location;
};

}  // namespace core
