#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/services/statemachine/AppError.h"
#include "framework/services/statemachine/IStackState.h"

namespace core {

class Entity;
using EntityPtr = std::shared_ptr<Entity>;

// A machine that runs states from a stack. States call back only for themselves, while current.
// Machines are shared objects (made by their Create functions).
class IStackStateMachine : public std::enable_shared_from_this<IStackStateMachine> {
 public:
  virtual ~IStackStateMachine() = default;

  // The entity of this run: states keep per-run data on it, above all the InterruptionComponent.
  virtual const EntityPtr& GetEntity() const = 0;
  virtual void PushState(StackStatePtr state) = 0;
  // Element 0 ends on top and runs first; an empty list changes nothing.
  virtual void PushStates(std::vector<StackStatePtr> states) = 0;
  // Pops the calling state for good, then pushes. An empty list: the state below runs next, as if the
  // replaced one had completed.
  virtual void ReplaceState(StackStatePtr state) = 0;
  virtual void ReplaceState(std::vector<StackStatePtr> states) = 0;
  virtual void StateCompleted(const IStackState& state) = 0;
  // No error leaves HasError false.
  virtual void StateFailed(const IStackState& state, std::optional<AppError> error) = 0;
  void StateFailed(const IStackState& state) { StateFailed(state, std::nullopt); }
  // The given state runs right after the current one completes; nothing is entered now.
  virtual void SetNextState(StackStatePtr state) = 0;
  virtual StackStatePtr CurrentState() const = 0;
  virtual bool IsCompleted() const = 0;
  virtual bool IsFailed() const = 0;
  virtual bool HasError() const = 0;
  virtual const std::optional<AppError>& Error() const = 0;

  // How log lines name the machine: its class.
  virtual std::string ToString() const;
};

}  // namespace core
