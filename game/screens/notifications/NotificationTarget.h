#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "framework/entities/controllers/IMainController.h"
#include "framework/ui/elements/UiContext.h"

namespace project {

// What a notification is about: any object of the model, or none. Two targets are the same when they
// are the same object (never an equal one); two nones are the same. The stack holds the object while
// its entry lives, so a record made for the panel lasts as long as the panel may show it; an entity's
// main controller is watched instead and leaves the stack when its entity goes.
class NotificationTarget {
 public:
  NotificationTarget() = default;
  NotificationTarget(std::nullptr_t) {}
  template <class T>
  NotificationTarget(const std::shared_ptr<T>& target) : object(target), context(target) {
    if constexpr (std::is_polymorphic_v<T>)
      mainController = std::dynamic_pointer_cast<core::IMainController>(std::const_pointer_cast<std::remove_const_t<T>>(target));
  }

  bool IsNone() const { return !object; }
  // What the panel is shown with.
  const core::UiContext& Context() const { return context; }
  // The target as a main controller of an entity, or nothing.
  const std::shared_ptr<core::IMainController>& MainController() const { return mainController; }

  bool operator==(const NotificationTarget& other) const {
    return !object.owner_before(other.object) && !other.object.owner_before(object);
  }

 private:
  std::shared_ptr<const void> object;
  core::UiContext context;
  std::shared_ptr<core::IMainController> mainController;
};

}  // namespace project
