#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/entities/core/Component.h"
#include "framework/services/signals/SignalContext.h"
#include "framework/services/signals/SignalStatus.h"

namespace core {

class Entity;
using EntityPtr = std::shared_ptr<Entity>;

// A short-lived notice that something happened to an entity (the invoker), with a small data entity
// carrying what the sender attaches. It lives for one handling; it is never saved.
class Signal {
 public:
  // Data is a new bare entity (in no dimension) holding the components, each added or replaced by alias.
  Signal(SignalContext context, EntityPtr invoker, SignalStatus status, const std::vector<ComponentPtr>& components = {});

  SignalContext Context() const { return context; }
  void SetContext(SignalContext value) { context = value; }
  SignalStatus Status() const { return status; }
  void SetStatus(SignalStatus value) { status = value; }
  const EntityPtr& Data() const { return data; }
  void SetData(EntityPtr value) { data = std::move(value); }
  const EntityPtr& Invoker() const { return invoker; }
  void SetInvoker(EntityPtr value) { invoker = std::move(value); }

  // Adds a reference from the data to the entity under the context alias; for chaining.
  Signal& AddRef(const EntityPtr& entity, TypeAlias referenceContext);
  // A copy of the invoker's references component into the data; nothing when it has none.
  void CopyRefsFromInvoker();

  // Hands a new signal to the invoker's existing signals handler; without a handler (or an invoker)
  // the signal is not even built.
  static void SendToInvoker(SignalContext context, const EntityPtr& invoker, SignalStatus status,
                            const std::vector<ComponentPtr>& components = {});
  // Hands this signal to its invoker's existing signals handler, when there is one.
  void SendToInvoker() const;

  // "[{context}], [{status} от {invoker}]".
  std::string ToString() const;

 private:
  SignalContext context;
  SignalStatus status;
  EntityPtr data;
  EntityPtr invoker;
};

}  // namespace core
