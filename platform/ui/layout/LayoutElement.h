#pragma once

#include <memory>

#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/ui/layout/ILayoutElement.h"

namespace platform {

// Sizes written in the data that override what the object's content asks for (priority 1 by
// default; values below 0 say nothing); ignoreLayout takes the object out of its parent's group.
class LayoutElement final : public EngineComponent, public JsonFields, public ILayoutElement {
 public:
  std::shared_ptr<EngineComponent> Clone() const override { return std::make_shared<LayoutElement>(*this); }

  bool ignoreLayout = false;
  float minWidth = -1;
  float minHeight = -1;
  float preferredWidth = -1;
  float preferredHeight = -1;
  float flexibleWidth = -1;
  float flexibleHeight = -1;
  int layoutPriority = 1;

  float MinWidth() const override { return minWidth; }
  float PreferredWidth() const override { return preferredWidth; }
  float FlexibleWidth() const override { return flexibleWidth; }
  float MinHeight() const override { return minHeight; }
  float PreferredHeight() const override { return preferredHeight; }
  float FlexibleHeight() const override { return flexibleHeight; }
  int LayoutPriority() const override { return layoutPriority; }

 protected:
  void VisitJsonFields(JsonFieldVisitor& visitor) override;
};

}  // namespace platform
