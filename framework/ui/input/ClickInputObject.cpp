/*
 * Counts the clicks reported by a clickable component on the same object and completes the wait at
 * the set number. OnEnter finds the component and subscribes; Purge ends the subscription and
 * clears the count and the pointer.
 */
#include "framework/ui/input/ClickInputObject.h"

#include "framework/ui/input/IClickable.h"
#include "platform/core/Log.h"

namespace core {

void ClickInputObject::OnEnter() {
  const auto object = GetSceneObject();
  std::shared_ptr<IClickable> clickable;
  // The first component that implements IClickable wins. A failed cast sets the variable back to
  // null, so it is null after the loop when none matches.
  if (object)
    for (const auto& component : object->Components())
      if ((clickable = std::dynamic_pointer_cast<IClickable>(component))) break;
  if (!clickable) {
    platform::Log::Error(inputObjectTag + ", " + (object ? object->Name() : std::string()) + " – нет компонента IClickable");
    Fail();
    return;
  }
  if (usePointer) pointer.Show(pointerTemplate, pointerRoot);
  clicks = 0;
  const platform::ObjectHandle<ClickInputObject> self(std::static_pointer_cast<ClickInputObject>(shared_from_this()));
  // The first full buffer of clickCount clicks completes; the wait ends with it.
  sub = clickable->OnClick().Subscribe([self](const platform::Unit&) {
    const auto live = self.Get();
    // With a clickCount of 2, the first click makes 1 < 2 and returns, and the second makes 2 < 2
    // false and completes.
    if (!live || ++live->clicks < live->clickCount) return;
    live->Complete();
  });
}

void ClickInputObject::Purge() {
  pointer.Destroy();
  clicks = 0;
  if (sub) sub->Dispose();
  sub.reset();
}

void ClickInputObject::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Optional("pointerRoot", pointerRoot);
  visitor.Optional("pointerTemplate", pointerTemplate);
}

void ClickInputObject::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  InputObject::VisitJsonFields(visitor);
  visitor.Field("clickCount", clickCount);
  visitor.Field("usePointer", usePointer);
  visitor.Field("pointerRoot", pointerRoot);
  visitor.Field("pointerTemplate", pointerTemplate);
}

}  // namespace core
