/*
 * Forwards back-button registrations to the installed add and remove operations. A handler passed
 * in while none is installed is not remembered for later.
 */
#include "framework/ui/handlers/BackButtonHandlers.h"

namespace core {

namespace {

// A function-local static is built on first use, so calls made during static start-up find it
// ready.
BackButtonHandlers::Operation& AddOperation() {
  static BackButtonHandlers::Operation operation;
  return operation;
}
BackButtonHandlers::Operation& RemoveOperation() {
  static BackButtonHandlers::Operation operation;
  return operation;
}

}  // namespace

void BackButtonHandlers::Install(Operation add, Operation remove) {
  AddOperation() = std::move(add);
  RemoveOperation() = std::move(remove);
}

void BackButtonHandlers::Uninstall() { Install(nullptr, nullptr); }

void BackButtonHandlers::Add(const std::shared_ptr<IBackButtonHandler>& handler) {
  // Calls a copy, so the operation may reinstall or uninstall without destroying the function that
  // is running.
  if (const auto add = AddOperation()) add(handler);
}

void BackButtonHandlers::Remove(const std::shared_ptr<IBackButtonHandler>& handler) {
  if (const auto remove = RemoveOperation()) remove(handler);
}

}  // namespace core
