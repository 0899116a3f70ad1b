#pragma once

#include <string_view>
#include <utility>

#include "framework/entities/core/InterruptionComponent.h"
#include "framework/services/statemachine/IStackState.h"
#include "framework/services/statemachine/IStackStateMachine.h"
#include "framework/services/statemachine/StateLogTexts.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"

namespace core {

// A state over a context of its own. "CompleteImmediately" and "Cancel" both cancel it and fail the
// machine with "{state} прерван с контекстом {context}"; other messages are logged.
template <class T>
class InternalState : public IStackState {
 public:
  explicit InternalState(T context) : context(std::move(context)) {}

  void HandleMessage(const StackStateMachinePtr& stateMachine, std::string_view message) override {
    if (message == InterruptionComponent::CompleteImmediately || message == InterruptionComponent::Cancel) {
      Cancel();
      stateMachine->StateFailed(*this, AppError::Message(platform::DynamicTypeName(*this) + " прерван с контекстом " +
                                                         std::string(message)));
      return;
    }
    platform::Log::Error(StateLogTexts::UnhandledMessage(*this, *stateMachine, message));
  }

  virtual void Cancel() {}

 protected:
  T context;
};

}  // namespace core
