/*
 * Runs a stack of states one at a time: the top state is entered, and its report of completion or
 * failure decides what comes next. Pushing and replacing only arrange the stack until Start has
 * run; after that they also enter the new top. Completion pops the top and enters the one beneath.
 * An emptied stack, a failure or a direct Complete or Fail ends in Finish, which drops the
 * remaining states, then tells the callback and after it the observers.
 */
#include "framework/services/statemachine/SequenceSSM.h"

#include <utility>

#include <fmt/format.h>

#include "framework/entities/core/Entity.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"

namespace core {

namespace {

void RequireState(const StackStatePtr& state) {
  if (!state) throw platform::ArgumentException("A state machine takes no empty state");
}

}  // namespace

SequenceSSM::SequenceSSM(Token, EntityPtr context) : entity(std::move(context)) {}

SequenceSSMPtr SequenceSSM::Create() { return Create(std::make_shared<Entity>()); }

SequenceSSMPtr SequenceSSM::Create(EntityPtr context) {
  if (!context) throw platform::ArgumentException("A state machine needs an entity");
  return std::make_shared<SequenceSSM>(Token{}, std::move(context));
}

SequenceSSMPtr SequenceSSM::CreateAndRun(std::vector<StackStatePtr> states) {
  SequenceSSMPtr machine = Create();
  machine->PushStates(std::move(states));
  machine->Start();
  return machine;
}

SequenceSSMPtr SequenceSSM::CreateAndRun(Callback callback, std::vector<StackStatePtr> states) {
  SequenceSSMPtr machine = Create();
  // Set before Start, because an empty list or states that complete inside Enter finish the
  // machine before Start returns.
  machine->SetCallback(std::move(callback));
  machine->PushStates(std::move(states));
  machine->Start();
  return machine;
}

SequenceSSM& SequenceSSM::SetCallback(Callback newCallback) {
  callback = std::move(newCallback);
  return *this;
}

SequenceSSM& SequenceSSM::Unsubscribe() {
  callback = nullptr;
  return *this;
}

void SequenceSSM::Start(const ProcessArgs*) {
  if (isStarted) return;
  if (stackStates.empty()) {
    Complete();
    return;
  }
  // Set before entering: a state that completes inside Enter is checked against CurrentState,
  // which is null while this flag is false, so its report would be refused.
  isStarted = true;
  EnterTop();
}

StackStatePtr SequenceSSM::CurrentState() const {
  if (!isStarted || stackStates.empty()) return nullptr;
  return stackStates.back();
}

bool SequenceSSM::StateCheck(const IStackState& state) const {
  const StackStatePtr current = CurrentState();
  // Compared by identity, so a late report from a state no longer on top is logged and ignored
  // instead of popping its successor.
  if (current.get() == &state) return true;
  platform::Log::Error(fmt::format("{} Завершился {}, активен {}", ToString(), state.ToString(),
                                   current ? current->ToString() : std::string()));
  return false;
}

// Enter may pop this very state or finish the machine before it returns, hence the two local
// references. States that complete inside Enter nest these calls.
void SequenceSSM::EnterTop() {
  const StackStatePtr state = stackStates.back();
  const StackStateMachinePtr self = shared_from_this();
  state->Enter(self);
}

void SequenceSSM::PopTop(const char* operation) {
  if (stackStates.empty())
    throw platform::InvalidOperationException(fmt::format("{} needs a state on the stack", operation));
  stackStates.pop_back();
}

void SequenceSSM::PushState(StackStatePtr state) {
  RequireState(state);
  stackStates.push_back(std::move(state));
  if (isStarted) EnterTop();
}

void SequenceSSM::PushStates(std::vector<StackStatePtr> states) {
  for (const StackStatePtr& state : states) RequireState(state);
  if (states.empty()) return;
  // Pushed in reverse so that the first listed runs first: A, B, C onto [X] gives [X, C, B, A],
  // and only A is entered now.
  for (auto it = states.rbegin(); it != states.rend(); ++it) stackStates.push_back(std::move(*it));
  if (isStarted) EnterTop();
}

void SequenceSSM::ReplaceState(StackStatePtr state) {
  RequireState(state);
  // The replaced state may be the one calling: it stays alive through the caller's own reference.
  const StackStateMachinePtr self = shared_from_this();
  PopTop("ReplaceState");
  PushState(std::move(state));
}

void SequenceSSM::ReplaceState(std::vector<StackStatePtr> states) {
  for (const StackStatePtr& state : states) RequireState(state);
  const StackStateMachinePtr self = shared_from_this();
  PopTop("ReplaceState");
  if (!states.empty()) {
    PushStates(std::move(states));
    return;
  }
  // A sub-sequence built from data may be empty: the replaced state has then simply finished.
  if (stackStates.empty())
    Complete();
  else if (isStarted)
    EnterTop();
}

void SequenceSSM::SetNextState(StackStatePtr state) {
  RequireState(state);
  if (stackStates.empty()) throw platform::InvalidOperationException("SetNextState needs a state on the stack");
  // The running top stays on top and is not entered again: [X, T] with N becomes [X, N, T]. A
  // further call with M gives [X, N, M, T], so M runs before N.
  StackStatePtr top = std::move(stackStates.back());
  stackStates.back() = std::move(state);
  stackStates.push_back(std::move(top));
}

void SequenceSSM::StateCompleted(const IStackState& state) {
  if (!StateCheck(state)) return;
  const StackStateMachinePtr self = shared_from_this();
  stackStates.pop_back();
  if (stackStates.empty()) {
    Complete();
    return;
  }
  if (isStarted) EnterTop();
}

void SequenceSSM::StateFailed(const IStackState& state, std::optional<AppError> failure) {
  if (!StateCheck(state)) return;
  // Stored before Fail so that the callback and the observers can already read it.
  error = std::move(failure);
  Fail();
}

void SequenceSSM::Interrupt(std::string_view context) {
  if (isFinished) return;
  if (const StackStatePtr state = CurrentState()) {
    const StackStateMachinePtr self = shared_from_this();
    state->HandleMessage(self, context);
    return;
  }
  // With no running state, states pushed but not started are dropped without being entered.
  Complete();
}

void SequenceSSM::Complete() { Finish(true); }

void SequenceSSM::Fail() { Finish(false); }

void SequenceSSM::Finish(bool asCompleted) {
  const StackStateMachinePtr self = shared_from_this();
  isFinished = true;
  completed = asCompleted;
  // Moved out first: a state destroyed here must not see a half-cleared stack.
  std::vector<StackStatePtr> dropped = std::move(stackStates);
  stackStates.clear();
  dropped.clear();
  // Taken out before the call, so it runs once even if it leads back into Finish, and a callback
  // it sets meanwhile is kept.
  Callback once = std::move(callback);
  callback = nullptr;
  if (once) once(self);
  if (finished.HasObservers()) finished.OnNext(asCompleted ? ProcessArgs::Succeeded() : ProcessArgs::Failed());
}

}  // namespace core
