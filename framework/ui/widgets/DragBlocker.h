#pragma once

#include <memory>

#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/ui/events/IBeginDragHandler.h"
#include "platform/ui/events/IDragHandler.h"
#include "platform/ui/events/IEndDragHandler.h"

namespace core {

// Takes the drags over its region, so that no scroll view or camera drag behind it gets them.
class DragBlocker final : public platform::EngineComponent,
                          public platform::JsonFields,
                          public platform::IBeginDragHandler,
                          public platform::IDragHandler,
                          public platform::IEndDragHandler {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<DragBlocker>(*this); }

  void OnBeginDrag(platform::PointerEventData&) override {}
  void OnDrag(platform::PointerEventData&) override {}
  void OnEndDrag(platform::PointerEventData&) override {}

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor&) override {}
};

}  // namespace core
