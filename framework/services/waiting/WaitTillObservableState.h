/*
 * Completes a flow step when a reactive stream delivers a value, with or without a comparison.
 * PerformState first asks the selector, then subscribes to the stream, filtered if a value is
 * expected. The early endings go through Stop, which ends the subscription before the machine
 * hears of the outcome.
 */
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "framework/services/statemachine/IStackStateMachine.h"
#include "framework/services/statemachine/InterruptibleState.h"
#include "platform/reactive/IDisposable.h"
#include "platform/reactive/Observable.h"

namespace core {

// Waits for the first value of a stream: any value, or the first that equals the expected one, unless
// the selector already gives it at entry. The subscription holds the run; an interruption disposes it.
template <class T>
class WaitTillObservableState final : public InterruptibleState {
 public:
  WaitTillObservableState(platform::Observable<T> observable, T expectedResult, std::function<T()> selector)
      : observable(std::move(observable)),
        expectedResult(std::move(expectedResult)),
        selector(std::move(selector)),
        isCompareWithExpectedResult(true) {}
  // The comparison flag stays false here, so the first value of the stream completes the wait,
  // whatever it is.
  explicit WaitTillObservableState(platform::Observable<T> observable) : observable(std::move(observable)) {}

 protected:
  void PerformState(const StackStateMachinePtr& stateMachine) override {
    platform::Observable<T> awaited = observable;
    if (isCompareWithExpectedResult) {
      // Checked before subscribing: with 3 expected and a selector that returns 3, the state
      // completes without a subscription. An empty selector skips the check and leaves the
      // decision to the stream.
      if (selector && selector() == expectedResult) {
        stateMachine->StateCompleted(*this);
        return;
      }
      // The filter captures a copy, so it does not depend on this state's lifetime.
      T expected = expectedResult;
      awaited = observable.Where([expected](const T& value) { return value == expected; });
    }
    auto self = std::static_pointer_cast<WaitTillObservableState>(shared_from_this());
    sub = awaited.Take(1).Subscribe([self, stateMachine](const T&) {
      // Stops a value that still arrives after Stop from reporting a second time.
      if (self->interrupted) return;
      stateMachine->StateCompleted(*self);
    });
  }
  void InterruptAndComplete(const StackStateMachinePtr& stateMachine) override {
    Stop();
    stateMachine->StateCompleted(*this);
  }
  void Cancel(const StackStateMachinePtr& stateMachine) override {
    Stop();
    stateMachine->StateFailed(*this);
  }
  void CompleteOnStart(const StackStateMachinePtr& stateMachine) override {
    Stop();
    stateMachine->StateCompleted(*this);
  }

 private:
  // The subscription is empty when PerformState has not subscribed, so Stop also works on a wait
  // that was never started.
  void Stop() {
    if (sub) sub->Dispose();
    sub = nullptr;
    interrupted = true;
  }

  platform::Observable<T> observable;
  // T must be default-constructible, because the one-argument constructor gives this no other
  // value.
  T expectedResult{};
  std::function<T()> selector;
  bool isCompareWithExpectedResult = false;
  bool interrupted = false;
  platform::Disposable sub;
};

}  // namespace core
