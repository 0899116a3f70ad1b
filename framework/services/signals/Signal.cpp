/*
 * Builds a signal around its own data entity and delivers it to the signals handler already
 * present on the invoker. Both SendToInvoker forms quietly do nothing when the invoker or its
 * handler is missing, so senders need not check first.
 */
#include "framework/services/signals/Signal.h"

#include <fmt/format.h>

#include "framework/entities/core/Entity.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/entities/references/ReferencesComponent.h"
#include "framework/services/signals/SignalsHandlerController.h"

namespace core {

Signal::Signal(SignalContext context, EntityPtr invoker, SignalStatus status, const std::vector<ComponentPtr>& components)
    : context(context),
      status(status),
      data(std::make_shared<Entity>(static_cast<int>(components.size()) + 2)),
      invoker(std::move(invoker)) {
  // Null components are skipped, and of two with the same alias the later one stays.
  for (const auto& component : components)
    if (component) data->AddOrReplace(component);
}

Signal& Signal::AddRef(const EntityPtr& entity, TypeAlias referenceContext) {
  EntityReferenceUtility::AddRef(*data, entity, referenceContext);
  return *this;
}

void Signal::CopyRefsFromInvoker() {
  if (!invoker) return;
  // Cloning gives the data entity its own component instead of sharing the invoker's; it takes the
  // place of a references component already in the data.
  if (const auto references = invoker->Get<ReferencesComponent>()) data->AddOrReplace(references->Clone());
}

void Signal::SendToInvoker(SignalContext context, const EntityPtr& invoker, SignalStatus status,
                           const std::vector<ComponentPtr>& components) {
  if (!invoker) return;
  const auto handler = SignalsHandlerController::ExistingOn(*invoker);
  if (!handler) return;
  // The signal is a temporary that ends with this statement, so a handler must not keep a
  // reference to it.
  handler->HandleSignal(Signal(context, invoker, status, components));
}

void Signal::SendToInvoker() const {
  if (!invoker) return;
  if (const auto handler = SignalsHandlerController::ExistingOn(*invoker)) handler->HandleSignal(*this);
}

std::string Signal::ToString() const {
  return fmt::format("[{}], [{} от {}]", core::ToString(context), core::ToString(status), invoker ? invoker->ToString() : "");
}

}  // namespace core
