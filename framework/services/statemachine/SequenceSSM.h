#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/entities/core/ProcessArgs.h"
#include "framework/services/statemachine/IStackStateMachine.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"

namespace core {

class SequenceSSM;
using SequenceSSMPtr = std::shared_ptr<SequenceSSM>;

// The stack state machine every flow runs on. It enters the top state and moves on only when that
// state reports back. Reports are re-entrant: a state may complete, fail or replace itself inside
// Enter, and the owner's callback may drop the last reference to the machine, so the machine keeps
// itself and the state it calls alive for the length of each call. Held in memory only.
class SequenceSSM final : public IStackStateMachine {
  struct Token {};

 public:
  using Callback = std::function<void(const StackStateMachinePtr&)>;

  // A machine with a bare entity of its own (in no dimension), or with the given one (a scenario's
  // entity, so that its InterruptionComponent reaches the states).
  static SequenceSSMPtr Create();
  static SequenceSSMPtr Create(EntityPtr context);
  SequenceSSM(Token, EntityPtr context);

  // A new machine with its own entity, the states pushed, started.
  static SequenceSSMPtr CreateAndRun(std::vector<StackStatePtr> states);
  // The same with the one-shot callback set before the states are pushed.
  static SequenceSSMPtr CreateAndRun(Callback callback, std::vector<StackStatePtr> states);

  // Replaces the one-shot callback, called once when the machine finishes.
  SequenceSSM& SetCallback(Callback newCallback);
  SequenceSSM& Unsubscribe();
  // Raised on every finish: success true and no message, or success false and no message.
  platform::Observable<ProcessArgs> OnStatesFinished() const { return finished.AsObservable(); }

  // The argument is accepted and not used. An empty stack finishes the machine as completed at once.
  void Start(const ProcessArgs* processArgs = nullptr);
  // False (and the error logged) when the state is not the current one.
  bool StateCheck(const IStackState& state) const;
  // Passes the message to the running state; a machine not started (or started empty) completes.
  void Interrupt(std::string_view context);
  void Complete();
  void Fail();

  bool IsStarted() const { return isStarted; }
  bool IsFinished() const { return isFinished; }

  const EntityPtr& GetEntity() const override { return entity; }
  void PushState(StackStatePtr state) override;
  void PushStates(std::vector<StackStatePtr> states) override;
  void ReplaceState(StackStatePtr state) override;
  void ReplaceState(std::vector<StackStatePtr> states) override;
  void StateCompleted(const IStackState& state) override;
  using IStackStateMachine::StateFailed;
  void StateFailed(const IStackState& state, std::optional<AppError> error) override;
  void SetNextState(StackStatePtr state) override;
  StackStatePtr CurrentState() const override;
  bool IsCompleted() const override { return isFinished && completed; }
  bool IsFailed() const override { return isFinished && !completed; }
  bool HasError() const override { return error.has_value(); }
  const std::optional<AppError>& Error() const override { return error; }

 private:
  // Enters the top with strong references to it and to the machine held for the call.
  void EnterTop();
  void Finish(bool asCompleted);
  void PopTop(const char* operation);

  EntityPtr entity;
  std::vector<StackStatePtr> stackStates;  // the top is the back
  platform::Subject<ProcessArgs> finished;
  Callback callback;
  bool isStarted = false;
  bool isFinished = false;
  bool completed = false;
  std::optional<AppError> error;
};

}  // namespace core
